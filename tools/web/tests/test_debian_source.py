"""The checks that stand between Debian's archive and the browser build's libraries."""
import hashlib
import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import debian_source  # noqa: E402

HELPER = pathlib.Path(debian_source.__file__)


class MirrorSources(unittest.TestCase):
    def test_debian_stanzas_become_deb_src_and_others_are_left_out(self):
        text = textwrap.dedent("""\
            Types: deb
            # a comment inside the stanza
            URIs: http://deb.debian.org/debian
            Suites: bookworm bookworm-updates
            Components: main
            Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

            Types: deb
            URIs: https://deb.nodesource.com/node_20.x
            Suites: nodistro
            Components: main
            Signed-By: /usr/share/keyrings/nodesource.gpg

            Types: deb
            URIs: http://mirror.example/debian
            Suites: bookworm
            Components: main
            Enabled: no

            Types: deb-src
            URIs: http://deb.debian.org/debian
            Suites: bookworm
            Components: main
            """)
        stanzas = debian_source.mirror_deb822(text)
        self.assertEqual(len(stanzas), 1)
        parsed = debian_source.parse_deb822(stanzas[0])[0]
        self.assertEqual(parsed["Types"], "deb-src")
        self.assertEqual(parsed["URIs"], "http://deb.debian.org/debian")
        self.assertEqual(parsed["Suites"], "bookworm bookworm-updates")
        self.assertEqual(parsed["Signed-By"], "/usr/share/keyrings/debian-archive-keyring.gpg")

    def test_one_line_entries_keep_their_options(self):
        text = textwrap.dedent("""\
            # deb http://deb.debian.org/debian bookworm main
            deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://ftp.de.debian.org/debian bookworm main contrib
            deb http://security.debian.org/debian-security bookworm-security main
            deb https://packages.cloud.google.com/apt cloud-sdk-bookworm main
            deb-src http://deb.debian.org/debian bookworm main
            """)
        self.assertEqual(debian_source.mirror_one_line(text), [
            "deb-src [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
            "http://ftp.de.debian.org/debian bookworm main contrib",
            "deb-src http://security.debian.org/debian-security bookworm-security main",
        ])

    def test_a_machine_without_a_debian_entry_is_an_error(self):
        with tempfile.TemporaryDirectory() as etc:
            parts = pathlib.Path(etc, "sources.list.d")
            parts.mkdir()
            (parts / "other.list").write_text("deb https://packages.cloud.google.com/apt x main\n")
            result = subprocess.run([sys.executable, HELPER, "mirror-sources", etc,
                                     str(pathlib.Path(etc, "out"))], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("no Debian archive entry", result.stderr)


def sha256(data):
    return hashlib.sha256(data).hexdigest()


class Verify(unittest.TestCase):
    """A source package as apt leaves it: a signed .dsc beside its tarballs, and the index entry."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.fresh_package()

    def fresh_package(self):
        self.dir = pathlib.Path(tempfile.mkdtemp(dir=self.folder.name))
        self.files = {"demo_1.0.orig.tar.xz": b"upstream", "demo_1.0-2.debian.tar.xz": b"debian"}
        for name, data in self.files.items():
            (self.dir / name).write_bytes(data)
        self.write_dsc("demo", "1.0-2")

    def write_dsc(self, source, version):
        lines = "".join(f" {sha256(d)} {len(d)} {n}\n" for n, d in self.files.items())
        self.dsc = self.dir / "demo_1.0-2.dsc"
        self.dsc.write_text("-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA512\n\n"
                            f"Format: 3.0 (quilt)\nSource: {source}\nVersion: {version}\n"
                            f"Checksums-Sha256:\n{lines}\n"
                            "-----BEGIN PGP SIGNATURE-----\nxyz\n-----END PGP SIGNATURE-----\n")

    def index(self, version="1.0-2"):
        digest = sha256(self.dsc.read_bytes())
        return (f"Package: demo\nVersion: 0.9-1\nChecksums-Sha256:\n {'0' * 64} 10 demo_0.9-1.dsc\n\n"
                f"Package: demo\nVersion: {version}\nChecksums-Sha256:\n"
                f" {digest} {self.dsc.stat().st_size} demo_1.0-2.dsc\n")

    def verify(self, index, package="demo", version="1.0-2"):
        return subprocess.run([sys.executable, HELPER, "verify", self.dsc, package, version, "-"],
                              input=index, capture_output=True, text=True)

    def test_an_untouched_package_passes(self):
        result = self.verify(self.index())
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("2 files match", result.stdout)

    def test_each_kind_of_mismatch_fails_with_its_reason(self):
        cases = [
            ("a changed tarball", lambda: (self.dir / "demo_1.0.orig.tar.xz").write_bytes(b"evil"),
             "demo_1.0.orig.tar.xz does not match"),
            ("a missing tarball", lambda: (self.dir / "demo_1.0-2.debian.tar.xz").unlink(),
             "demo_1.0-2.debian.tar.xz does not match"),
        ]
        for name, damage, reason in cases:
            with self.subTest(name):
                self.fresh_package()
                index = self.index()
                damage()
                result = self.verify(index)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, result.stderr)

    def test_a_dsc_the_signed_index_does_not_vouch_for_fails(self):
        index = self.index()
        self.write_dsc("demo", "1.0-2 ")  # any change to the .dsc changes its checksum
        result = self.verify(index)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("does not match the signed source index", result.stderr)

    def test_another_version_or_package_than_asked_fails(self):
        cases = [
            ("the index lacks the version", dict(index=self.index("1.0-3")),
             "demo 1.0-2 is not in the signed source index"),
            ("the .dsc is of another package", dict(index=None, source="other"),
             "is other 1.0-2, not demo 1.0-2"),
        ]
        for name, case, reason in cases:
            with self.subTest(name):
                self.fresh_package()
                if "source" in case:
                    self.write_dsc(case["source"], "1.0-2")
                result = self.verify(case["index"] or self.index())
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, result.stderr)


if __name__ == "__main__":
    unittest.main()
