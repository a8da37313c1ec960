#!/usr/bin/env python3
"""Lists the functions of src/ by length, longest first, as clang sees them.

Usage: tools/function-lengths.py [--top N] [--over LINES] [FILE ...]

Each source file is parsed by clang++-14 (installed by scripts/setup.sh for the tests) and
every function, method, constructor and lambda defined in src/ is measured from its first
line (the return type or template head) to its closing brace, both included. A function
defined in a header counts once. --over prints only those longer than LINES and exits 1
when there is any, so that the limit can be checked.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLANG = "clang++-14"
# The definitions the dump names; a lambda's class is left out, its body counted with
# the function that holds it.
KINDS = ("FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "CXXConversionDecl")
NODE = re.compile(r"^(?P<indent>[ |`-]*)(?P<kind>\w+) 0x[0-9a-f]+ (?P<rest>.*)$")
RANGE = re.compile(r"^<(?P<range>[^<>]*)>")
# A location as the dump writes it: file:line:col, line:N:col or col:N, each relative to
# the one written before it.
LOCATION = re.compile(r"(?:(?P<file>[^:<>, ]+\.(?:cpp|h)):(?P<fline>\d+):\d+|line:(?P<line>\d+):\d+|col:\d+)")


def pkg_flags(*packages):
    try:
        return subprocess.run(["pkg-config", "--cflags", *packages], check=True, capture_output=True,
                              text=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        return []


def flags_for(path):
    flags = ["-std=c++20", "-fsyntax-only", "-I" + os.path.join(ROOT, "src"), "-I" + ROOT]
    flags += pkg_flags("sdl2", "cairo", "x11", "xext")
    if "/platform/web/" in path:
        flags += ["-D__EMSCRIPTEN__", "-idirafter", "/usr/share/emscripten/cache/sysroot/include"]
    return flags


def definitions(path):
    """(file, first line, last line, name) of each function defined in src/ that the
    translation unit of path sees."""
    dump = subprocess.run([CLANG, *flags_for(path), "-Xclang", "-ast-dump", "-Xclang", "-ast-dump-filter=zar::",
                           path], capture_output=True, text=True, errors="replace").stdout
    found = []
    current_file, current_line = None, 0
    open_functions = []  # (indent, file, begin line, end line, name, has body)
    for text in dump.splitlines():
        node = NODE.match(text)
        if not node:
            continue
        indent = len(node.group("indent"))
        while open_functions and open_functions[-1][0] >= indent:
            f = open_functions.pop()
            if f[5]:
                found.append(f[1:5])
        if open_functions and node.group("kind") == "CompoundStmt" and indent == open_functions[-1][0] + 2:
            open_functions[-1] = open_functions[-1][:5] + (True,)
        # Out-of-line definitions name their class and earlier declaration first.
        rest = re.sub(r"^(?:(?:parent|prev) 0x[0-9a-f]+ )+", "", node.group("rest"))
        lines = []
        span = RANGE.match(rest)
        for loc in LOCATION.finditer(span.group("range") if span else ""):
            if loc.group("file"):
                current_file, current_line = loc.group("file"), int(loc.group("fline"))
            elif loc.group("line"):
                current_line = int(loc.group("line"))
            lines.append((current_file, current_line))
        # The node's own location follows its range; it moves the relative position too.
        after = rest[span.end():] if span else rest
        own = LOCATION.match(after.strip())
        if own:
            if own.group("file"):
                current_file, current_line = own.group("file"), int(own.group("fline"))
            elif own.group("line"):
                current_line = int(own.group("line"))
        if node.group("kind") not in KINDS or len(lines) != 2 or not lines[0][0]:
            continue
        name = re.search(r" (?:used |referenced )?(?:constexpr )?([~\w]+|operator\S+) '", after)
        (begin_file, begin), (_, end) = lines
        source = os.path.normpath(os.path.join(ROOT, begin_file))
        if not source.startswith(os.path.join(ROOT, "src") + os.sep) or "implicit" in after.split("'")[0]:
            continue
        open_functions.append((indent, os.path.relpath(source, ROOT), begin, end,
                               name.group(1) if name else "?", False))
    for f in open_functions:
        if f[5]:
            found.append(f[1:5])
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--over", type=int)
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    if not shutil.which(CLANG):
        sys.exit(f"{CLANG} is not installed (scripts/setup.sh installs it with the tests' packages)")
    files = args.files or sorted(
        os.path.join(d, f) for d, _, names in os.walk(os.path.join(ROOT, "src")) for f in names if f.endswith(".cpp"))
    seen = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for result in pool.map(definitions, files):
            for file, begin, end, name in result:
                seen[(file, begin)] = (end - begin + 1, file, begin, name)
    ranked = sorted(seen.values(), key=lambda f: (-f[0], f[1], f[2]))
    if args.over is not None:
        ranked = [f for f in ranked if f[0] > args.over]
    else:
        ranked = ranked[:args.top]
    for length, file, begin, name in ranked:
        print(f"{length:5d}  {file}:{begin}  {name}")
    return 1 if args.over is not None and ranked else 0


if __name__ == "__main__":
    sys.exit(main())
