#!/usr/bin/env python3
"""Compiles every Windows-only source (a file with "win32" in its name) and every source with a Windows
branch (Q_OS_WIN or _WIN32) with the MinGW cross compiler, syntax only, against the Qt headers and the
include paths the Linux build uses for the same folder.

The Qt headers installed here are Linux's: the platform is told by the compiler's own macros (_WIN32),
so Q_OS_WIN holds and the Windows parts of Qt's headers are read, while the features Qt was configured
with stay Linux's. That is enough to catch what breaks a Windows file: a wrong Win32 call or type, a
header that shadows a system one, a Qt call that does not exist.

Usage: windows_syntax_check.py MINGW_CXX BUILD_DIR SOURCE_DIR
"""
import json
import pathlib
import shlex
import subprocess
import sys
import tempfile

# Flags of the Linux compile that mean nothing (or the wrong thing) to the cross compiler.
DROPPED_WITH_VALUE = {"-o", "-c", "-MT", "-MF"}
DROPPED = {"-fPIC", "-MD", "-pthread"}
LINUX_SYSTEM_INCLUDES = {"/usr/include", "/usr/local/include"}
# Header-only libraries installed among Linux's system headers, which the cross compiler must not read
# as a whole: each is offered on its own.
HEADER_ONLY_LIBRARIES = [pathlib.Path("/usr/include/nlohmann")]


def cross_flags(command):
    """The -I, -isystem, -D and -std flags of one Linux compile command."""
    words = shlex.split(command)
    while words and not words[0].startswith("-") and "++" not in pathlib.Path(words[0]).name \
            and "cc" != pathlib.Path(words[0]).name:
        words.pop(0)  # a compiler launcher such as ccache
    words = words[1:]
    flags, skip = [], False
    for index, word in enumerate(words):
        if skip:
            skip = False
            continue
        if word in DROPPED_WITH_VALUE:
            skip = True
            continue
        if word in DROPPED or not word.startswith("-"):
            continue
        if word == "-isystem":
            path = words[index + 1]
            skip = True
            if path not in LINUX_SYSTEM_INCLUDES and "mkspecs/linux" not in path:
                flags += ["-isystem", path]
            continue
        if word.startswith(("-I", "-D", "-std=")):
            flags.append(word)
    return flags


def main():
    compiler, build_dir, source_dir = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    commands = json.loads((build_dir / "compile_commands.json").read_text())
    by_folder = {}
    for entry in commands:
        by_folder.setdefault(pathlib.Path(entry["file"]).resolve().parent, entry)

    candidates = [path for folder in ("src", "interface", "tools") for path in (source_dir / folder).rglob("*.cpp")]
    sources = sorted(path for path in candidates
                     if "win32" in path.name or any(mark in path.read_text(errors="replace")
                                                    for mark in ("Q_OS_WIN", "_WIN32")))
    if not sources:
        print("FAIL: no Windows-only sources found under", source_dir)
        return 1
    libraries = tempfile.TemporaryDirectory()
    for library in HEADER_ONLY_LIBRARIES:
        if library.is_dir():
            (pathlib.Path(libraries.name) / library.name).symlink_to(library)
    failures = 0
    for source in sources:
        sibling = by_folder.get(source.resolve().parent)
        if sibling is None:
            print(f"FAIL: {source}: no file of its folder is built here, so its include paths are unknown")
            failures += 1
            continue
        command = [compiler, "-fsyntax-only", "-Wall", "-Wextra", "-Werror=return-type"] \
            + cross_flags(sibling["command"]) + ["-isystem", libraries.name, str(source)]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            print(f"FAIL: {source.relative_to(source_dir)}\n{result.stderr}")
            failures += 1
        else:
            print(f"ok: {source.relative_to(source_dir)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
