#!/usr/bin/env python3
"""Checks that what the README and the docs pages name exists in the sources.

    check-doc-names.py [--root DIR] DOC.md ...

Named are:
- link and picture targets, [text](path) and ![alt](path), with their #section;
- paths in code spans and code blocks: a word with a "/" that does not start at the root,
  the home folder or a variable, e.g. `scripts/run` or `cmake/Layers.cmake` (the part
  before a placeholder such as <target> or "…"), except what a build makes (build/, dist/);
- source files named without a folder, e.g. `HotKeyDlg.cpp`: one of that name somewhere;
- the options given to a command of the sources (a file starting "#!"), e.g.
  `bench/wine/run --runs=15`: the command's text takes that option; and a command run as
  one (first in its code, with arguments or without an extension) is executable.

Prints each name that does not hold with its document and line; exits 1 when there is one.
"""

import argparse
import os
import re
import sys

# Folders a build or scripts/package makes: named, but not part of the sources.
MADE = {"build", "dist"}
# Files named without a folder that are sources, by their extension.
SOURCE_EXTENSIONS = {
    ".c", ".cpp", ".h", ".rc", ".cmake", ".py", ".sh", ".xml", ".nsi", ".md", ".png",
    ".ico", ".manifest",
}
PLACEHOLDER = re.compile(r"<[^>]*>|…|\*")
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
FENCE = re.compile(r"^\s*(```|~~~)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")


def source_files(root):
    """Every file and folder under root, relative, with "/", but the build's and git's."""
    found = set()
    for folder, folders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative == ".":
            folders[:] = [f for f in folders if f not in MADE and f != ".git"]
            relative = ""
        for name in folders + files:
            found.add(os.path.join(relative, name).replace(os.sep, "/"))
    return found


def anchor(heading):
    """The #section a heading gets: as GitHub makes it, lower case, spaces to hyphens, and
    no punctuation but hyphens and underscores."""
    text = re.sub(r"`([^`]*)`", r"\1", heading).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors_of(path):
    with open(path, encoding="utf-8") as document:
        return {anchor(m.group(1)) for line in document if (m := HEADING.match(line))}


def code_pieces(lines):
    """(line number, text) of each code span and each line of a code block."""
    in_block = False
    for number, line in enumerate(lines, 1):
        if FENCE.match(line):
            in_block = not in_block
            continue
        if in_block:
            yield number, line
        else:
            for match in CODE_SPAN.finditer(line):
                yield number, match.group(2)


def words_of(code):
    """The words of a piece of code, without the quotes and punctuation around them; the
    value of NAME=VALUE counts as a word too."""
    for word in code.split():
        word = word.strip("'\"()[],;:").rstrip(".")
        if "=" in word:
            name, word = word.split("=", 1)
            if name.startswith("-"):
                yield name
        if word:
            yield word


def source_path(word):
    """The path of the sources a word names, or None: up to the folder of a placeholder."""
    if "/" not in word or word.startswith(("/", "~", "$", "%", "http:", "https:")):
        return None
    path = word
    placeholder = PLACEHOLDER.search(word)
    if placeholder:
        path = word[:placeholder.start()]
        path = path[:path.rfind("/") + 1]
    path = path.rstrip("/")
    first = path.split("/", 1)[0]
    if not path or first in MADE or first.isupper():
        return None
    return path


def options_of(command_file):
    with open(command_file, encoding="utf-8", errors="replace") as script:
        return script.read()


def is_command(path):
    try:
        with open(path, "rb") as script:
            return script.read(2) == b"#!"
    except (IsADirectoryError, FileNotFoundError):
        return False


def check(root, documents):
    files = source_files(root)
    names = {f.rsplit("/", 1)[-1] for f in files}
    problems = []

    for document in documents:
        where = os.path.relpath(document, root)
        folder = os.path.dirname(os.path.relpath(document, root))
        with open(document, encoding="utf-8") as text:
            lines = text.read().split("\n")

        for number, line in enumerate(lines, 1):
            for match in LINK.finditer(line):
                target = match.group(1)
                if re.match(r"^[a-z]+:", target):
                    continue
                path, _, section = target.partition("#")
                full = os.path.normpath(os.path.join(folder, path)) if path else where
                full = full.replace(os.sep, "/")
                if path and full not in files:
                    problems.append(f"{where}:{number}: links to {target}, which does not exist")
                elif section and full.endswith(".md") and \
                        section not in anchors_of(os.path.join(root, full)):
                    problems.append(f"{where}:{number}: links to {target}, which has no such section")

        for number, code in code_pieces(lines):
            words = list(words_of(code))
            command = None
            for position, word in enumerate(words):
                path = source_path(word)
                if path is not None:
                    if path not in files:
                        problems.append(f"{where}:{number}: names {word}, which does not exist")
                    elif is_command(os.path.join(root, path)):
                        command = path
                        # Run as a command: first in its span, with arguments or no extension.
                        run = position == 0 and (len(words) > 1 or "." not in path.rsplit("/", 1)[-1])
                        if run and not os.access(os.path.join(root, path), os.X_OK):
                            problems.append(f"{where}:{number}: names the command {path}, which is not executable")
                elif "/" not in word and os.path.splitext(word)[1] in SOURCE_EXTENSIONS \
                        and not PLACEHOLDER.search(word) and word not in names:
                    problems.append(f"{where}:{number}: names {word}, and no file of the sources has that name")
                if command and position > 0 and re.match(r"^--[a-z]", word):
                    option = word.split("=", 1)[0]
                    if option not in options_of(os.path.join(root, command)):
                        problems.append(f"{where}:{number}: gives {command} the option {option}, which it does not take")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("documents", nargs="+")
    arguments = parser.parse_args()
    root = os.path.abspath(arguments.root)
    documents = [os.path.abspath(os.path.join(root, d)) for d in arguments.documents]
    problems = check(root, documents)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"every file, command and link of {len(documents)} documents exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
