#pragma once
// The Unicode forms a profile file can take: a UTF-8 or UTF-16 file starts with a
// byte-order mark. Such a file is held as UTF-8 while it is worked on; a UTF-16 file as
// WTF-8 (UTF-8 that also carries lone surrogates), so that it is written back unit for unit.

#include <cstddef>
#include <string>
#include <string_view>

enum class TextEncoding { Ansi, Utf8, Utf16Le, Utf16Be };

// The encoding the byte-order mark at the start of a file names; bomLength is set to the
// mark's length (0 for an ANSI file).
TextEncoding DetectTextEncoding(std::string_view bytes, std::size_t& bomLength);

// Invalid sequences become U+FFFD as Wine counts them: a lead byte with the continuation
// bytes after it, up to the first that cannot follow (a second byte out of range is taken
// with the lead); any other byte alone. With keepSurrogates
// (WTF-8), an encoded lone surrogate comes back as that unit.
std::u16string Utf16FromUtf8(std::string_view utf8, bool keepSurrogates);
// Lone surrogates are encoded as themselves (WTF-8).
std::string Utf8FromUtf16(std::u16string_view utf16);

// UTF-16 units from bytes in the given order; an odd last byte is left out.
std::u16string Utf16FromBytes(std::string_view bytes, bool bigEndian);
std::string BytesFromUtf16(std::u16string_view utf16, bool bigEndian);
