#!/usr/bin/env python3
"""A compiler launcher that gives clang what GCC's -fexec-charset does.

clang takes -fexec-charset only as UTF-8. Started as `exec_charset.py COMPILER ARGS...`
(CMake's CXX_COMPILER_LAUNCHER), it looks for the last -fexec-charset=NAME, as GCC does.
For another character set than UTF-8 it preprocesses the source, writes every non-ASCII
character of a narrow string literal as octal escapes of its bytes in that character set,
converted by the C library's iconv (the converter GCC uses, so both compilers give the same
bytes), and compiles the result. A source whose literals are all ASCII, and every other
command, runs as it is, without the option.
"""

import os
import re
import shlex
import subprocess
import sys

# Options whose value follows as the next argument.
PREPROCESSOR_OPTIONS_WITH_VALUE = {
    "-I", "-isystem", "-iquote", "-idirafter", "-iprefix", "-iwithprefix", "-include",
    "-imacros", "-D", "-U",
}
DEPENDENCY_OPTIONS_WITH_VALUE = {"-MF", "-MT", "-MQ"}
DEPENDENCY_FLAGS = {"-MD", "-MMD", "-MP", "-MG"}
JOINED_PREPROCESSOR_PREFIXES = ("-I", "-D", "-U", "-isystem", "-iquote", "-idirafter")

ENCODING_PREFIXES = {"u8", "u", "U", "L"}
RAW_PREFIXES = {"u8R", "uR", "UR", "LR"}
LINE_MARKER = re.compile(r'#\s*(?:line\s+)?(\d+)\s+"((?:[^"\\]|\\.)*)"')


class ConversionError(Exception):
    """A literal that GCC would refuse too, and where it stands (FILE:LINE)."""

    def __init__(self, place, what):
        super().__init__("%s: %s" % (place, what))
        self.place = place
        self.what = what


def is_utf8(charset):
    return charset.upper().replace("-", "").replace("_", "") == "UTF8"


def octal_escapes(data):
    # Always three digits, so a digit after it stays a character of its own.
    return "".join("\\%03o" % byte for byte in data)


def iconv(texts, charset):
    """The texts in the character set, through iconv; None for a text it cannot convert."""
    if not texts:
        return []
    # A newline stands between the texts: no text holds one, and in the character sets GCC
    # takes for narrow literals it is the byte 0x0A and no part of another character.
    joined = "\n".join(texts) + "\n"
    done = subprocess.run(["iconv", "-f", "UTF-8", "-t", charset],
                          input=joined.encode("utf-8", "surrogateescape"), capture_output=True)
    if done.returncode == 0:
        parts = done.stdout.split(b"\n")
        if len(parts) == len(texts) + 1:
            return parts[:-1]
    if len(texts) == 1:
        return [None]
    return [part for text in texts for part in iconv([text], charset)]


class Literals:
    """Finds the narrow string literals of a preprocessed translation unit.

    raw_lines_kept() tells whether the preprocessor counts the line breaks inside a raw
    literal; asked only when a raw literal spans lines."""

    def __init__(self, text, raw_lines_kept=lambda: True):
        self.text = text
        self.raw_lines_kept = raw_lines_kept
        self.pieces = []   # str, or an index into runs
        self.runs = []     # non-ASCII texts to convert, with where they stand
        self.places = []
        self.file = "<input>"
        self.line = 1
        self.line_start = 0

    def where(self, position):
        line = self.line + self.text.count("\n", self.line_start, position)
        return "%s:%d" % (self.file, line)

    def run(self):
        text, i, n = self.text, 0, len(self.text)
        at_line_start = True
        while i < n:
            c = text[i]
            if c == "\n":
                self.pieces.append(c)
                i += 1
                at_line_start = True
                continue
            if c in " \t\r\f\v":
                self.pieces.append(c)
                i += 1
                continue
            if at_line_start and c == "#":
                i = self.directive(i)
                continue
            at_line_start = False
            if text.startswith("//", i):
                end = text.find("\n", i)
                end = n if end < 0 else end
                self.pieces.append(text[i:end])
                i = end
            elif text.startswith("/*", i):
                end = text.find("*/", i + 2)
                if end < 0:
                    raise ConversionError(self.where(i), "unterminated comment")
                self.pieces.append(text[i:end + 2])
                i = end + 2
            elif c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
                i = self.number(i)
            elif c == "_" or c == "$" or c.isalpha() or ord(c) > 0x7F:
                i = self.identifier(i)
            elif c == '"':
                i = self.narrow_string(i, i)
            elif c == "'":
                i = self.character(i, i, narrow=True)
            else:
                self.pieces.append(c)
                i += 1
        return self

    def directive(self, i):
        end = self.text.find("\n", i)
        end = len(self.text) if end < 0 else end
        line = self.text[i:end]
        self.pieces.append(line)
        marker = LINE_MARKER.match(line)
        if marker:
            # The line after the marker has the number it gives.
            self.line = int(marker.group(1)) - 1
            self.file = marker.group(2)
            self.line_start = end
        return end

    def number(self, i):
        text, n = self.text, len(self.text)
        start = i
        i += 1
        while i < n:
            c = text[i]
            if c in "eEpP" and i + 1 < n and text[i + 1] in "+-":
                i += 2
            elif c == "'" and i + 1 < n and (text[i + 1].isalnum() or text[i + 1] == "_"):
                i += 2   # a digit separator
            elif c.isalnum() or c in "_.":
                i += 1
            else:
                break
        self.pieces.append(text[start:i])
        return i

    def identifier(self, i):
        text, n = self.text, len(self.text)
        start = i
        while i < n and (text[i].isalnum() or text[i] in "_$" or ord(text[i]) > 0x7F):
            i += 1
        name = text[start:i]
        following = text[i] if i < n else ""
        if following == '"' and name == "R":
            return self.raw_string(start, i, "", convert=True)
        if following == '"' and name in RAW_PREFIXES:
            return self.raw_string(start, i, name[:-1], convert=False)
        if following == '"' and name in ENCODING_PREFIXES:
            return self.copy(start, self.quoted_end(i, '"'))
        if following == "'" and name in ENCODING_PREFIXES:
            return self.copy(start, self.quoted_end(i, "'"))
        self.pieces.append(name)
        return i

    def copy(self, start, end):
        self.pieces.append(self.text[start:end])
        return end

    def quoted_end(self, quote_at, quote):
        text, n = self.text, len(self.text)
        i = quote_at + 1
        while i < n and text[i] != quote:
            if text[i] == "\n":
                raise ConversionError(self.where(quote_at), "unterminated literal")
            i += 2 if text[i] == "\\" else 1
        if i >= n:
            raise ConversionError(self.where(quote_at), "unterminated literal")
        return i + 1

    def raw_bounds(self, quote_at):
        text = self.text
        open_paren = text.find("(", quote_at)
        if open_paren < 0:
            raise ConversionError(self.where(quote_at), "bad raw literal")
        delimiter = text[quote_at + 1:open_paren]
        close = text.find(")" + delimiter + '"', open_paren)
        if close < 0:
            raise ConversionError(self.where(quote_at), "unterminated raw literal")
        return open_paren + 1, close, close + len(delimiter) + 2

    def character(self, start, quote_at, narrow):
        end = self.quoted_end(quote_at, "'")
        if narrow and any(ord(c) > 0x7F for c in self.text[quote_at:end]):
            raise ConversionError(self.where(start), "a non-ASCII character literal has no "
                                  "one meaning in a narrow character set; write a string")
        return self.copy(start, end)

    def add_literal(self, parts, start):
        """An ordinary narrow literal from (text, verbatim) parts: verbatim parts are
        copied, the others are runs to convert."""
        self.pieces.append('"')
        run = ""
        for part, verbatim in parts:
            if not verbatim:
                run += part
                continue
            if run:
                self.add_run(run, start)
                run = ""
            self.pieces.append(part)
        if run:
            self.add_run(run, start)
        self.pieces.append('"')

    def add_run(self, run, position):
        self.pieces.append(len(self.runs))
        self.runs.append(run)
        self.places.append(self.where(position))

    def narrow_string(self, start, quote_at):
        end = self.quoted_end(quote_at, '"')
        body = self.text[quote_at + 1:end - 1]
        if all(ord(c) < 0x80 for c in body) and "\\u" not in body and "\\U" not in body:
            return self.copy(start, end)
        self.add_literal(escaped_parts(body), start)
        return end

    def raw_string(self, start, quote_at, prefix, convert):
        content_start, content_end, end = self.raw_bounds(quote_at)
        content = self.text[content_start:content_end]
        to_convert = convert and any(ord(c) > 0x7F for c in content)
        lines = content.split("\n")
        # clang 14's preprocessor does not count the line breaks in a raw literal, and
        # makes up for them with blank lines after it: there the literal must take one
        # line, so that what follows keeps its line numbers.
        one_line = len(lines) > 1 and not self.raw_lines_kept()
        if not to_convert and not one_line:
            return self.copy(start, end)
        # Escapes mean nothing in a raw literal, so it becomes an ordinary one: a piece per
        # line, on lines of their own unless it must take one.
        self.pieces.append(prefix)
        for index, line in enumerate(lines):
            if index:
                self.pieces.append(" " if one_line else "\n")
            last = index + 1 == len(lines)
            self.add_literal(raw_parts(line if last else line + "\n", convert), start)
        return end


def escaped_parts(body):
    """The parts of an ordinary literal's body: escapes as they are, but universal
    character names, like the non-ASCII characters, to convert."""
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\" and body[i + 1] in "uU":
            digits = 4 if body[i + 1] == "u" else 8
            yield chr(int(body[i + 2:i + 2 + digits], 16)), False
            i += 2 + digits
        elif ord(c) > 0x7F:
            yield c, False
            i += 1
        else:
            step = 2 if c == "\\" else 1
            yield body[i:i + step], True
            i += step


def raw_parts(content, convert):
    """The parts of a raw literal's content, escaped for an ordinary literal."""
    for c in content:
        if ord(c) > 0x7F:
            yield c, not convert
        elif c in '\\"':
            yield "\\" + c, True
        elif c.isprintable():
            yield c, True
        else:
            yield octal_escapes(c.encode()), True


def raw_lines_kept_by(compiler):
    """Whether the compiler's preprocessor counts the line breaks inside a raw literal
    (clang 14 does not), asked once."""
    answer = []

    def ask():
        if not answer:
            probe = subprocess.run([compiler, "-E", "-std=c++11", "-x", "c++", "-"],
                                   input='R"(\n)"\nx\n', capture_output=True, text=True)
            lines = probe.stdout.splitlines()
            kept = True
            if 'R"(' in lines and "x" in lines:
                kept = lines.index("x") - lines.index('R"(') == 2
            answer.append(kept)
        return answer[0]

    return ask


def convert(text, charset, raw_lines_kept=lambda: True):
    """The preprocessed text with its narrow literals in the character set; None when no
    literal needed a change."""
    literals = Literals(text, raw_lines_kept).run()
    if not literals.runs:
        return None
    encoded = iconv(literals.runs, charset)
    for run, data, place in zip(literals.runs, encoded, literals.places):
        if data is None:
            raise ConversionError(place, "the text \"%s\" has no form in %s" % (run, charset))
    return "".join(piece if isinstance(piece, str) else octal_escapes(encoded[piece])
                   for piece in literals.pieces)


def value_after(args, option):
    for index, arg in enumerate(args[:-1]):
        if arg == option:
            return args[index + 1]
    return None


def expanded(args):
    """The arguments with response files (@FILE) read in."""
    result = []
    for arg in args:
        if arg.startswith("@") and os.path.isfile(arg[1:]):
            with open(arg[1:], encoding="utf-8") as file:
                result += expanded(shlex.split(file.read()))
        else:
            result.append(arg)
    return result


def without_options(args, with_value, flags, joined_prefixes):
    kept, skip = [], False
    for arg in expanded(args):
        if skip:
            skip = False
        elif arg in with_value:
            skip = True
        elif arg in flags or (joined_prefixes and arg.startswith(joined_prefixes)):
            pass
        else:
            kept.append(arg)
    return kept


def run(command):
    return subprocess.run(command).returncode


def main(argv):
    if not argv:
        sys.stderr.write("usage: exec_charset.py COMPILER ARGS...\n")
        return 2
    compiler, args = argv[0], argv[1:]
    charsets = [arg.split("=", 1)[1] for arg in args if arg.startswith("-fexec-charset=")]
    args = [arg for arg in args if not arg.startswith("-fexec-charset=")]
    if not charsets or is_utf8(charsets[-1]) or "-c" not in args:
        return run([compiler] + args)
    charset = charsets[-1]

    source_at = args.index("-c") + 1
    object_file = value_after(args, "-o")
    if source_at >= len(args) or args[source_at].startswith("-") or not object_file:
        sys.stderr.write("exec_charset.py: expected '-o OBJECT' and '-c SOURCE'\n")
        return 2
    source = args[source_at]

    preprocessed = object_file + ".i"
    preprocess = list(args)
    preprocess[source_at - 1] = "-E"
    preprocess[preprocess.index("-o") + 1] = preprocessed
    if ({"-MD", "-MMD"} & set(args)) and not ({"-MT", "-MQ"} & set(args)):
        preprocess += ["-MT", object_file]   # the dependencies are the object's, not the text's
    status = run([compiler] + preprocess)
    if status:
        return status
    with open(preprocessed, encoding="utf-8", errors="surrogateescape") as file:
        text = file.read()
    try:
        converted = convert(text, charset, raw_lines_kept_by(compiler))
    except ConversionError as error:
        sys.stderr.write("%s: error: %s (exec_charset.py)\n" % (error.place, error.what))
        return 1
    if converted is None:
        os.remove(preprocessed)
        return run([compiler] + args)

    with open(preprocessed, "w", encoding="utf-8", errors="surrogateescape") as file:
        file.write(converted)
    language = "c-cpp-output" if source.endswith(".c") else "c++-cpp-output"
    compile_args = list(args)
    compile_args[source_at - 1:source_at + 1] = ["-c", "-x", language, preprocessed]
    compile_args = without_options(
        compile_args, PREPROCESSOR_OPTIONS_WITH_VALUE | DEPENDENCY_OPTIONS_WITH_VALUE,
        DEPENDENCY_FLAGS, JOINED_PREPROCESSOR_PREFIXES)
    return run([compiler] + compile_args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
