#pragma once
// A text the window system shows. The program's own texts are code page 936 bytes, as the
// sources' literals compile; what comes from the system (a path, a name read from the key
// set file, the system's own messages) is in the system's ANSI code page. Each piece is
// turned into UTF-16 from its own code page where it is shown, so that the Chinese texts
// read the same on a system of any code page.

#include <string>
#include <string_view>
#include <vector>

#include "platform/AnsiCodePage.h"

// The code page of the program's own texts.
inline constexpr unsigned kFixedTextCodePage = 936;

class ShownText {
public:
    enum class From { Program, System };
    struct Piece {
        From from;
        std::string bytes;
    };

    ShownText() = default;
    // A literal of the program.
    ShownText(const char* fixed) { AddFixed(fixed); }
    static ShownText Fixed(std::string_view text) { return ShownText().AddFixed(text); }
    static ShownText System(std::string_view text) { return ShownText().AddSystem(text); }

    ShownText& AddFixed(std::string_view text) { return Add(From::Program, text); }
    ShownText& AddSystem(std::string_view text) { return Add(From::System, text); }

    const std::vector<Piece>& pieces() const { return m_pieces; }
    bool empty() const { return m_pieces.empty(); }
    // The pieces' bytes one after the other: the text as a system of code page 936 has it.
    std::string Bytes() const;

private:
    ShownText& Add(From from, std::string_view text);

    std::vector<Piece> m_pieces;   // never an empty one, never two of one origin in a row
};

// The text in UTF-16, each piece converted from its code page.
std::u16string Utf16Of(const ShownText& text, const AnsiCodePage& program,
                       const AnsiCodePage& system);
