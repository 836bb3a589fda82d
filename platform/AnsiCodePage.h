#pragma once
// The ANSI code page the program's texts are in: conversion to and from UTF-16 (for profile
// files with a byte-order mark) and which bytes start a double-byte character.

#include <string>
#include <string_view>

#include "platform/LeadBytes.h"

class AnsiCodePage {
public:
    virtual ~AnsiCodePage() = default;

    virtual std::string AnsiFromUtf16(std::u16string_view text) const = 0;
    virtual std::u16string Utf16FromAnsi(std::string_view text) const = 0;
    // Asked of the system once, when the code page is set up; the same table every call.
    virtual const LeadBytes& LeadByteTable() const = 0;
};
