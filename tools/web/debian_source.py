#!/usr/bin/env python3
"""Helpers for building the browser build's libraries from Debian's own source packages.

mirror-sources: writes deb-src entries that mirror the machine's Debian entries, so apt can fetch
source packages without anyone touching the machine's apt configuration.
verify: checks a downloaded .dsc and its files against the checksums apt's signed index gave.
"""
import argparse
import hashlib
import pathlib
import re
import sys


def parse_deb822(text):
    """Splits deb822 text (apt's .sources files, .dsc files, Sources stanzas) into dicts."""
    stanzas, current, key = [], {}, None
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        if not line.strip():
            if current:
                stanzas.append(current)
            current, key = {}, None
            continue
        if line[0] in " \t" and key:
            current[key] += "\n" + line.strip()
            continue
        key, _, value = line.partition(":")
        key = key.strip()
        current[key] = value.strip()
    if current:
        stanzas.append(current)
    return stanzas


def is_debian_entry(uris, signed_by):
    """A Debian archive or mirror: signed by Debian's archive key, or served from a debian path."""
    if "debian-archive-keyring" in signed_by:
        return True
    return any(re.search(r"(debian\.org|/debian(-security)?/?$)", uri) for uri in uris.split())


def mirror_deb822(text):
    """The deb-src stanzas for the Debian deb stanzas of a .sources file."""
    out = []
    for stanza in parse_deb822(text):
        if "deb" not in stanza.get("Types", "").split():
            continue
        if stanza.get("Enabled", "yes").lower() == "no":
            continue
        if not is_debian_entry(stanza.get("URIs", ""), stanza.get("Signed-By", "")):
            continue
        lines = ["Types: deb-src"]
        lines += [f"{k}: {v}" for k, v in stanza.items() if k != "Types"]
        out.append("\n".join(lines))
    return out


def mirror_one_line(text):
    """The deb-src lines for the Debian 'deb' lines of a one-line .list file."""
    out = []
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        if not line.startswith("deb "):
            continue
        rest = line[4:].strip()
        options = ""
        if rest.startswith("["):
            options, _, rest = rest[1:].partition("]")
            rest = rest.strip()
        fields = rest.split()
        if len(fields) < 2 or not is_debian_entry(fields[0], options):
            continue
        prefix = f"deb-src [{options.strip()}] " if options.strip() else "deb-src "
        out.append(prefix + rest)
    return out


def mirror_sources(etc_apt, out_dir):
    """Writes the mirrored entries into out_dir; fails when the machine has no Debian entry."""
    etc_apt, out_dir = pathlib.Path(etc_apt), pathlib.Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    for old in out_dir.glob("*"):
        old.unlink()
    stanzas, lines = [], []
    for path in sorted((etc_apt / "sources.list.d").glob("*.sources")):
        stanzas += mirror_deb822(path.read_text())
    one_line_files = sorted((etc_apt / "sources.list.d").glob("*.list"))
    if (etc_apt / "sources.list").is_file():
        one_line_files.insert(0, etc_apt / "sources.list")
    for path in one_line_files:
        lines += mirror_one_line(path.read_text())
    if stanzas:
        (out_dir / "debian-src.sources").write_text("\n\n".join(stanzas) + "\n")
    if lines:
        (out_dir / "debian-src.list").write_text("\n".join(lines) + "\n")
    if not stanzas and not lines:
        sys.exit(f"web-deps: no Debian archive entry under {etc_apt} to mirror")


def sha256_of(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def checksums(field):
    """{file name: sha256} from a Checksums-Sha256 field."""
    result = {}
    for line in field.splitlines():
        parts = line.split()
        if len(parts) == 3:
            result[parts[2]] = parts[0]
    return result


def verify(dsc_path, package, version, index_text):
    """Fails unless the .dsc is the index's own for package=version and every file matches it."""
    dsc_path = pathlib.Path(dsc_path)
    entries = [s for s in parse_deb822(index_text)
               if s.get("Package") == package and s.get("Version") == version]
    if not entries:
        sys.exit(f"web-deps: {package} {version} is not in the signed source index")
    expected = checksums(entries[0].get("Checksums-Sha256", ""))
    if expected.get(dsc_path.name) != sha256_of(dsc_path):
        sys.exit(f"web-deps: {dsc_path.name} does not match the signed source index")
    dsc = parse_deb822(re.sub(r"(?s)^-----BEGIN PGP SIGNED MESSAGE-----.*?\n\n", "",
                              dsc_path.read_text()))[0]
    if dsc.get("Source") != package or dsc.get("Version") != version:
        sys.exit(f"web-deps: {dsc_path.name} is {dsc.get('Source')} {dsc.get('Version')}, "
                 f"not {package} {version}")
    files = checksums(dsc.get("Checksums-Sha256", ""))
    if not files:
        sys.exit(f"web-deps: {dsc_path.name} lists no file checksums")
    for name, digest in files.items():
        path = dsc_path.parent / name
        if not path.is_file() or sha256_of(path) != digest:
            sys.exit(f"web-deps: {name} does not match the checksum in {dsc_path.name}")
    print(f"web-deps: {package} {version}: {len(files)} files match {dsc_path.name}")


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    mirror = commands.add_parser("mirror-sources")
    mirror.add_argument("etc_apt")
    mirror.add_argument("out_dir")
    check = commands.add_parser("verify")
    check.add_argument("dsc")
    check.add_argument("package")
    check.add_argument("version")
    check.add_argument("index", help="apt-cache showsrc output, '-' for standard input")
    args = parser.parse_args()
    if args.command == "mirror-sources":
        mirror_sources(args.etc_apt, args.out_dir)
    else:
        index = sys.stdin.read() if args.index == "-" else pathlib.Path(args.index).read_text()
        verify(args.dsc, args.package, args.version, index)


if __name__ == "__main__":
    main()
