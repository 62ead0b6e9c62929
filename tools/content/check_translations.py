#!/usr/bin/env python3
"""Checks the translation table in content/Resources/LocalisationData.

Parses LocalisationData.json and every language file by the on-disk format
("# comment", blank line, or "Key = Text") and reports:
  - settings that name unknown languages or missing files;
  - lines that are neither comment, blank nor "Key = Text";
  - duplicate keys, empty texts, texts with leading or trailing whitespace;
  - files whose keys or comment headings differ from the first language file
    (same set and same order are required);
  - placeholders ({0}, {1}, ..., %i, %s) that differ between languages for a key;
  - language names (OptionsScreenLanguage_<Language>) that differ between files.
Exits with status 1 when anything is wrong.

Usage: check_translations.py [folder]
"""
import collections
import json
import pathlib
import re
import sys

LANGUAGES = [
    "EnglishGB", "EnglishUS", "EnglishAU", "FrenchFR", "FrenchCA", "Italian", "German",
    "SpanishSP", "SpanishLatin", "PortugueseBR", "PortuguesePT", "Japanese", "ChineseSimplified",
    "ChineseTraditional", "Korean", "Arabic", "Russian", "Turkish", "Dutch", "Hindi", "Filipino",
]
PLACEHOLDER = re.compile(r"\{\d+\}|%[is]")
SEPARATOR = " = "


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in "nt\\":
            out.append({"n": "\n", "t": "\t", "\\": "\\"}[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def parse(path, errors):
    """Returns the file's layout (headings and keys in order) and its texts by key."""
    raw = path.read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        errors.append(f"{path.name}: starts with a byte-order mark")
        raw = raw[3:]
    try:
        content = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        errors.append(f"{path.name}: not UTF-8 ({error})")
        return [], {}
    layout, texts = [], {}
    for number, line in enumerate(content.split("\n"), 1):
        line = line.rstrip("\r")
        if not line.strip():
            continue
        if line.lstrip().startswith("#"):
            layout.append(("heading", line.strip()))
            continue
        if SEPARATOR not in line:
            errors.append(f"{path.name}:{number}: not a comment, blank line or 'Key = Text'")
            continue
        key, text = line.split(SEPARATOR, 1)
        key = key.strip()
        if not key or any(c.isspace() for c in key):
            errors.append(f"{path.name}:{number}: bad key {key!r}")
            continue
        if key in texts:
            errors.append(f"{path.name}:{number}: duplicate key {key}")
            continue
        text = unescape(text)
        if not text.strip():
            errors.append(f"{path.name}:{number}: empty text for {key}")
        elif text != text.strip():
            errors.append(f"{path.name}:{number}: leading or trailing whitespace in {key}")
        layout.append(("key", key))
        texts[key] = text
    return layout, texts


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parents[2] / "content" / "Resources" / "LocalisationData"
    errors = []
    settings = json.loads((folder / "LocalisationData.json").read_text(encoding="utf-8"))
    supported = settings.get("supportedLanguages", [])
    files = settings.get("languageFiles", {})
    for name in supported:
        if name not in LANGUAGES:
            errors.append(f"settings: unknown language {name}")
        if name not in files:
            errors.append(f"settings: no language file for {name}")
    if len(set(supported)) != len(supported):
        errors.append("settings: a language is listed twice")
    if settings.get("fallbackLanguage") not in supported:
        errors.append("settings: fallbackLanguage is not a supported language")
    for name in files:
        if name not in supported:
            errors.append(f"settings: language file for unsupported language {name}")
    listed = set(files.values())
    for path in folder.glob("*.txt"):
        if path.name not in listed:
            errors.append(f"{path.name}: not listed in languageFiles")

    parsed = {}
    for name in supported:
        path = folder / files.get(name, "")
        if name in files and path.is_file():
            parsed[name] = parse(path, errors)
        elif name in files:
            errors.append(f"settings: {files[name]} does not exist")
    if not parsed:
        errors.append("no language file could be read")
    else:
        reference_name = next(iter(parsed))
        reference_layout, reference_texts = parsed[reference_name]
        reference_file = files[reference_name]
        for name, (layout, texts) in parsed.items():
            file = files[name]
            missing = set(reference_texts) - set(texts)
            extra = set(texts) - set(reference_texts)
            for key in sorted(missing):
                errors.append(f"{file}: missing key {key}")
            for key in sorted(extra):
                errors.append(f"{file}: key {key} is not in {reference_file}")
            if not missing and not extra and layout != reference_layout:
                errors.append(f"{file}: keys or headings are not in the order of {reference_file}")
            for key, text in texts.items():
                if key in reference_texts:
                    ours = collections.Counter(PLACEHOLDER.findall(text))
                    theirs = collections.Counter(PLACEHOLDER.findall(reference_texts[key]))
                    if ours != theirs:
                        errors.append(f"{file}: placeholders of {key} differ from {reference_file}")
        for language in supported:
            key = f"OptionsScreenLanguage_{language}"
            names = {texts.get(key) for _, texts in parsed.values()}
            if len(names) != 1:
                errors.append(f"{key}: not the same text in every file")
        if "OptionsScreenLanguage_SystemDefault" not in reference_texts:
            errors.append("missing key OptionsScreenLanguage_SystemDefault")
        for language in supported:
            if f"OptionsScreenLanguage_{language}" not in reference_texts:
                errors.append(f"missing key OptionsScreenLanguage_{language}")

    for error in errors:
        print("error:", error)
    if errors:
        print(f"{len(errors)} problem(s) found")
        return 1
    headings = sum(1 for kind, _ in reference_layout if kind == "heading")
    print(f"{len(parsed)} languages, {len(reference_texts)} keys under {headings} headings: "
          "same keys and order everywhere, no empty texts, placeholders match")
    return 0


if __name__ == "__main__":
    sys.exit(main())
