#!/usr/bin/env python3
"""cmake/exec_charset.py against GCC's own -fexec-charset: the same literals compiled by
both compilers give the same bytes, and those bytes are the intended texts.

    exec_charset_test.py --gcc g++ --clang clang++-14
"""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHER = os.path.join(HERE, "..", "..", "cmake", "exec_charset.py")
CHARSET_FLAGS = ["-finput-charset=UTF-8", "-fexec-charset=CP936"]
COMPILERS = {}

# Rows of LiteralTable.cpp and the texts they hold, as code page 936 gives them back.
INTENDED = {
    "plain": "热键设置成功！",
    "ascii around": "a热b",
    "hex escape before": "A热",
    "digits after": "热123",
    "octal escape and NUL": "A热\0z",
    "quote and backslash": "\"热\\",
    "universal character names": "热键",
    "concatenated": "文件：   热键：F5",
    "macro from a header": "个人系统热键设置 v1.1",
    "raw over two lines": "热\n键\\n\"",
    "raw with a delimiter": "a)\"热",
    "punctuation": "—·…“”‘’、。《》【】～",
    "euro sign, which only Windows' table of code page 936 has": "€5",
    "full-width": "，！？：；（）",
    "after a digit separator": "万",
    "after a quote character": "引号",
}


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def from_cp936(data):
    """Bytes of code page 936 as text, through the iconv GCC uses."""
    done = subprocess.run(["iconv", "-f", "CP936", "-t", "UTF-8"], input=data,
                          capture_output=True, check=True)
    return done.stdout.decode("utf-8")


class Folder:
    def __enter__(self):
        self.temporary = tempfile.TemporaryDirectory()
        self.path = self.temporary.name
        return self

    def __exit__(self, *failure):
        self.temporary.cleanup()

    def write(self, name, text):
        path = os.path.join(self.path, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path

    def file(self, name):
        return os.path.join(self.path, name)


def launched(*args):
    return [sys.executable, LAUNCHER, COMPILERS["clang"], *args]


def build_and_run(compile_command, folder, name):
    """Compiles LiteralTable.cpp with -c as a build does, links it and runs it."""
    source = os.path.join(HERE, "LiteralTable.cpp")
    objects = folder.file(name + ".o")
    program = folder.file(name)
    compiled = run(compile_command + ["-std=c++20", *CHARSET_FLAGS, "-I", HERE,
                                      "-o", objects, "-c", source])
    if compiled.returncode:
        raise AssertionError("%s did not compile:\n%s" % (name, compiled.stderr))
    linked = run([COMPILERS["gcc"], objects, "-o", program])
    if linked.returncode:
        raise AssertionError("%s did not link:\n%s" % (name, linked.stderr))
    rows = {}
    for line in run([program], check=True).stdout.splitlines():
        row, data = line.split("\t")
        rows[row] = bytes.fromhex(data)
    return rows


class SameBytesAsGcc(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with Folder() as folder:
            cls.gcc = build_and_run([COMPILERS["gcc"]], folder, "gcc")
            cls.clang = build_and_run(launched(), folder, "clang")

    def test_every_row_has_the_same_bytes(self):
        self.assertEqual(list(self.gcc), list(self.clang))
        for row in self.gcc:
            with self.subTest(row=row):
                self.assertEqual(self.clang[row], self.gcc[row])

    def test_the_bytes_are_the_intended_texts(self):
        for row, text in INTENDED.items():
            with self.subTest(row=row):
                self.assertEqual(from_cp936(self.clang[row]), text)

    def test_prefixed_literals_keep_their_own_encoding(self):
        self.assertEqual(self.clang["u8 stays UTF-8"], "热".encode("utf-8"))
        for row in ("wide stays wide", "wide raw over two lines"):
            self.assertEqual(self.clang[row], self.gcc[row])


class Launcher(unittest.TestCase):
    def compile(self, folder, text, *extra):
        source = folder.write("probe.cpp", text)
        return run(launched(*CHARSET_FLAGS, *extra, "-o", folder.file("probe.o"),
                            "-c", source))

    def test_refusals_name_the_place_as_gcc_refuses_them(self):
        cases = [
            ("a non-ASCII character literal", "int a;\nint c = '热';\n", "probe.cpp:2"),
            ("a text without a form in the code page", 'int a;\n\nconst char* s = "😀";\n',
             "probe.cpp:3"),
        ]
        for name, text, place in cases:
            with self.subTest(name), Folder() as folder:
                done = self.compile(folder, text)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(place, done.stderr)
                self.assertFalse(os.path.exists(folder.file("probe.o")))
                gcc = run([COMPILERS["gcc"], *CHARSET_FLAGS, "-o", folder.file("gcc.o"), "-c",
                           folder.file("probe.cpp")])
                if name == "a text without a form in the code page":
                    self.assertNotEqual(gcc.returncode, 0, "GCC refuses it too")

    def test_diagnostics_after_a_converted_raw_literal_keep_their_lines(self):
        text = ('const char* s = R"(热\n键\n)";\n'
                'const wchar_t* w = LR"(a\nb)";\n'
                'const char* a = R"(x\ny)"; const char* t = "热";\n'
                "int f() {\n"
                "    int unset;\n"
                "    return unset;\n"   # line 10
                "}\n")
        with Folder() as folder:
            done = self.compile(folder, text, "-Wall")
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn("probe.cpp:10:", done.stderr)

    def test_dependencies_are_the_objects_with_the_headers(self):
        with Folder() as folder:
            folder.write("Text.h", '#define TEXT "热键"\n')
            depfile = folder.file("probe.o.d")
            done = self.compile(folder, '#include "Text.h"\nconst char* s = TEXT;\n',
                                "-I", folder.path, "-MD", "-MT", "probe.o", "-MF", depfile)
            self.assertEqual(done.returncode, 0, done.stderr)
            with open(depfile, encoding="utf-8") as file:
                dependencies = file.read()
            self.assertTrue(dependencies.startswith("probe.o:"), dependencies)
            self.assertIn("Text.h", dependencies)

    def test_utf8_and_no_charset_pass_through_unchanged(self):
        for flags in (["-fexec-charset=CP936", "-fexec-charset=UTF-8"], []):
            with self.subTest(flags=flags), Folder() as folder:
                source = folder.write("probe.cpp", 'extern const char s[] = "热";\n')
                done = run([sys.executable, LAUNCHER, COMPILERS["clang"], *flags,
                            "-o", folder.file("probe.o"), "-c", source])
                self.assertEqual(done.returncode, 0, done.stderr)
                with open(folder.file("probe.o"), "rb") as file:
                    self.assertIn("热".encode("utf-8"), file.read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--gcc", required=True)
    parser.add_argument("--clang", required=True)
    options, rest = parser.parse_known_args()
    COMPILERS.update(gcc=options.gcc, clang=options.clang)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
