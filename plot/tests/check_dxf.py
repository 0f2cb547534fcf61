"""Opens DXF files with a real DXF reader (ezdxf) and audits them.

Usage: /usr/bin/python3 check_dxf.py FILE.DXF [FILE.DXF ...]

Exit status 0 when every file is read, its audit reports no error and
every real-valued group (codes 10-59) holds a finite number; 1 otherwise,
with one line per problem on the standard output; 2 when ezdxf is not
installed (Debian package python3-ezdxf).
"""
import math
import sys


def non_finite_groups(path):
    """Real-valued groups whose value is not a finite number (ezdxf itself
    accepts "nan" and "inf")."""
    # Lines end at LF only (one CR before it is dropped): texts may hold
    # code-page bytes such as 0x85 that str.splitlines() would take for a
    # line end, which would shift every group pair after them.
    with open(path, "rb") as f:
        raw = f.read().split(b"\n")
    if raw and raw[-1] == b"":
        raw.pop()
    lines = [(l[:-1] if l.endswith(b"\r") else l).decode("latin-1") for l in raw]
    found = []
    for i in range(0, len(lines) - 1, 2):
        try:
            code = int(lines[i])
        except ValueError:
            continue
        if 10 <= code <= 59:
            try:
                ok = math.isfinite(float(lines[i + 1]))
            except ValueError:
                ok = False
            if not ok:
                found.append(f"line {i + 2}: group {code} value '{lines[i + 1]}'")
    return found


def main(paths):
    try:
        import ezdxf
    except ImportError:
        print("ezdxf is not installed (apt-get install python3-ezdxf)")
        return 2
    if not paths:
        print("no DXF file given")
        return 1
    bad = 0
    for path in paths:
        try:
            doc = ezdxf.readfile(path)
        except Exception as exc:  # any failure to read is a finding
            print(f"{path}: not readable: {type(exc).__name__}: {exc}")
            bad += 1
            continue
        auditor = doc.audit()
        if auditor.has_errors:
            for err in auditor.errors:
                print(f"{path}: audit error: {err.message}")
            bad += 1
            continue
        bad_values = non_finite_groups(path)
        if bad_values:
            for b in bad_values:
                print(f"{path}: not a finite number: {b}")
            bad += 1
            continue
        entities = len(doc.modelspace())
        print(f"{path}: ok ({entities} entities)")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
