# Fixed-column lines for the fixture scripts of the tests: a line built by
# placing texts at 1-based columns, numbers in Fortran-like fields, and
# files written with CR LF line ends.
import os


class L:
    """A line of fixed columns; put(col, text) places text at 1-based col."""

    def __init__(self, n=132):
        self.c = [' '] * n

    def put(self, col, text):
        for k, ch in enumerate(text):
            self.c[col - 1 + k] = ch
        return self

    def s(self):
        return ''.join(self.c).rstrip()


def f(x, w, d):
    return '%*.*f' % (w, d, x)


def i(x, w):
    return '%*d' % (w, x)


def write(path, lines):
    """Writes the lines (text in latin-1, or bytes) each followed by CR LF."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as fh:
        for ln in lines:
            fh.write((ln.encode('latin-1') if isinstance(ln, str) else ln) + b'\r\n')
