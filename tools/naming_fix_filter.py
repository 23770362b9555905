#!/usr/bin/env python3
"""Drops the naming fixes clang-tidy 14 gets wrong before they are applied.

A lambda's capture default ([&] or [=]) is reported as a use of every name it
captures, so renaming such a name would turn [&] into [new_name]; those
replacements are removed. Usage: naming_fix_filter.py FIXES.yaml (rewritten in place).
"""
import sys

try:
    import yaml
except ImportError:
    sys.exit("naming_fix_filter.py needs PyYAML (Debian: python3-yaml)")


def keep(replacement):
    with open(replacement["FilePath"], "rb") as f:
        f.seek(replacement["Offset"])
        return f.read(replacement["Length"]) not in (b"&", b"=")


def main(path):
    with open(path) as f:
        fixes = yaml.safe_load(f) or {}
    for diagnostic in fixes.get("Diagnostics", []):
        message = diagnostic["DiagnosticMessage"]
        message["Replacements"] = [r for r in message.get("Replacements", []) if keep(r)]
    with open(path, "w") as f:
        yaml.safe_dump(fixes, f)


if __name__ == "__main__":
    main(sys.argv[1])
