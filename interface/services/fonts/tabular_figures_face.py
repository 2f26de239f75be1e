"""Derives a face whose figures all have one width from a face that offers them as its `tnum` feature.

Qt 6.4 cannot turn on an OpenType feature for a piece of text, so the tables' figures come from a copy of
the text font in which the characters themselves map to the tabular glyphs, under a family of its own.

usage: tabular_figures_face.py SOURCE.otf OUTPUT.otf FAMILY
"""
import sys

from fontTools.ttLib import TTFont


def tabular_substitutions(font):
    """The glyph-to-glyph substitutions of the font's `tnum` feature."""
    gsub = font["GSUB"].table
    lookups = {index for record in gsub.FeatureList.FeatureRecord if record.FeatureTag == "tnum"
               for index in record.Feature.LookupListIndex}
    substitutions = {}
    for index in sorted(lookups):
        lookup = gsub.LookupList.Lookup[index]
        if lookup.LookupType != 1:
            raise SystemExit(f"the tnum lookup {index} is of type {lookup.LookupType}, not a single substitution")
        for subtable in lookup.SubTable:
            substitutions.update(subtable.mapping)
    return substitutions


def map_characters_to(font, substitutions):
    """Points every character whose glyph has a tabular form at that form; returns how many moved."""
    moved = 0
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for code, glyph in list(table.cmap.items()):
            if glyph in substitutions:
                table.cmap[code] = substitutions[glyph]
                moved += 1
    return moved


def rename(font, family):
    postscript = family.replace(" ", "") + "-Regular"
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):  # typographic family and style names: the family is one face
            names.removeNames(nameID=record.nameID)
    for name_id, text in ((1, family), (2, "Regular"), (3, postscript), (4, family), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        top = cff.topDictIndex[0]
        top.FamilyName, top.FullName = family, family
        cff.fontNames = [postscript]


def main(source, output, family):
    font = TTFont(source)
    substitutions = tabular_substitutions(font)
    characters = font.getBestCmap()
    if not all(characters.get(ord(digit)) in substitutions for digit in "0123456789"):
        raise SystemExit(f"{source} lacks a tabular form of some figure")
    map_characters_to(font, substitutions)
    rename(font, family)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
