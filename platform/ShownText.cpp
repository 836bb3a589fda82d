/*
 * Collects a text as runs of bytes tagged with their origin, and converts each run through the
 * code page of that origin.
 */
#include "platform/ShownText.h"

ShownText& ShownText::Add(From from, std::string_view text) {
    if (text.empty()) return *this;
    // Joining runs of one origin also keeps a double-byte character whole when its two bytes come
    // in separate calls.
    if (!m_pieces.empty() && m_pieces.back().from == from)
        m_pieces.back().bytes += text;
    else
        m_pieces.push_back({from, std::string(text)});
    return *this;
}

std::string ShownText::Bytes() const {
    std::string bytes;
    for (const Piece& piece : m_pieces) bytes += piece.bytes;
    return bytes;
}

std::u16string Utf16Of(const ShownText& text, const AnsiCodePage& program,
                       const AnsiCodePage& system) {
    std::u16string shown;
    for (const ShownText::Piece& piece : text.pieces()) {
        const AnsiCodePage& codePage = piece.from == ShownText::From::Program ? program : system;
        shown += codePage.Utf16FromAnsi(piece.bytes);
    }
    return shown;
}
