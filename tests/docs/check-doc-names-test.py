#!/usr/bin/env python3
"""scripts/lib/check-doc-names.py on a small tree of sources: a document that names only
what is there passes, and each document that names one thing that is not fails, saying
what and where."""

import os
import stat
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib",
                     "check-doc-names.py")

TREE = {
    "scripts/run": "#!/bin/bash\ncase $1 in --runs=*) ;; esac\n",
    "scripts/lib/tool.py": "#!/usr/bin/env python3\n",
    "cmake/Layers.cmake": "",
    "ui/HotKeyDlg.h": "",
    "platform/win32/Win32Shell.cpp": "",
    "docs/page.md": "# Page\n\n## The layer check\n",
    "docs/screenshots/main.png": "",
}
EXECUTABLE = {"scripts/run"}

# Names that hold: in the tree, made by a build, outside the sources, or placeholders.
GOOD = """# Doc

## Where `KeySet.ini` lives, and what that means

![main](docs/screenshots/main.png) [the page](docs/page.md) [its part](docs/page.md#the-layer-check)
[here](#where-keysetini-lives-and-what-that-means) [web](https://example.org/x)
`scripts/run`, `scripts/run --runs=15`, `xvfb-run -a scripts/run`, `HotKeyDlg.h`
`scripts/lib/tool.py`, `cmake/<name>.cmake`, `platform/win32/Win32….cpp`, `Win32<service>.cpp`
`build/win/app/Keyrunner.exe`, `dist/`, `~/.local/share/x`, `%LOCALAPPDATA%\\Programs`, `/S /D=FOLDER`
`Keyrunner.exe`, `KeySet.ini`, `README.txt`, `FOLDER/main-P.png`, `KR_RUN_BUILD=build/run`

```
cmake -S . -B build/x -DCMAKE_TOOLCHAIN_FILE=cmake/Layers.cmake
```
"""

# One line each that names what does not hold, and what the check must say of it.
BAD = [
    ("`scripts/missing`", "names scripts/missing, which does not exist"),
    ("`cmake/Gone.cmake` beside `cmake/Layers.cmake`", "names cmake/Gone.cmake, which does not exist"),
    ("`platform/gone/Win32….cpp`", "names platform/gone/Win32….cpp, which does not exist"),
    ("`AutoRunButton.cpp`", "names AutoRunButton.cpp, and no file of the sources has that name"),
    ("![gone](docs/screenshots/gone.png)", "links to docs/screenshots/gone.png, which does not exist"),
    ("[part](docs/page.md#no-such-part)", "links to docs/page.md#no-such-part, which has no such section"),
    ("[part](#nowhere)", "links to #nowhere, which has no such section"),
    ("`scripts/run --sign`", "gives scripts/run the option --sign, which it does not take"),
    ("```\ncmake -DX=cmake/Old.cmake\n```", "names cmake/Old.cmake, which does not exist"),
]


def make_tree(root):
    for path, text in TREE.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
        if path in EXECUTABLE:
            os.chmod(full, os.stat(full).st_mode | stat.S_IXUSR)


def run_check(root, text):
    with open(os.path.join(root, "README.md"), "w", encoding="utf-8") as f:
        f.write(text)
    return subprocess.run([sys.executable, CHECK, "--root", root, "README.md"],
                          capture_output=True, text=True, encoding="utf-8")


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        make_tree(root)
        result = run_check(root, GOOD)
        if result.returncode != 0:
            failures.append(f"the good document failed:\n{result.stderr}")
        for line, message in BAD:
            result = run_check(root, GOOD + "\n" + line + "\n")
            if result.returncode != 1 or message not in result.stderr:
                failures.append(f"{line!r}: expected {message!r}, got status "
                                f"{result.returncode}:\n{result.stderr}")
        # A command run with arguments must be executable.
        os.chmod(os.path.join(root, "scripts/run"), 0o644)
        result = run_check(root, "`scripts/run --runs=2`\n")
        if result.returncode != 1 or "names the command scripts/run, which is not executable" \
                not in result.stderr:
            failures.append(f"a command that is not executable passed:\n{result.stderr}")
    for failure in failures:
        print("FAILED:", failure, file=sys.stderr)
    if failures:
        return 1
    print(f"check-doc-names: the good document and {len(BAD) + 1} faults")
    return 0


if __name__ == "__main__":
    sys.exit(main())
