"""Opens DXF files with a real DXF reader (ezdxf) and audits them.

Usage: /usr/bin/python3 check_dxf.py FILE.DXF [FILE.DXF ...]

Exit status 0 when every file is read and its audit reports no error;
1 otherwise, with one line per problem on the standard output; 2 when
ezdxf is not installed (Debian package python3-ezdxf).
"""
import sys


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
        entities = len(doc.modelspace())
        print(f"{path}: ok ({entities} entities)")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
