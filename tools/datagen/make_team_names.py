#!/usr/bin/env python3
"""Writes the team names file shipped beside the executable from the table of
World Restructuring teams (tab separated: id, region, names in English,
German, Spanish and French).

    make_team_names.py TEAMS.tsv OUTPUT_DIR

One team per line (UTF-8, tab separated): id, region, then the names in the
order of the language index (English, French, German, Spanish)."""
import csv
import sys
from pathlib import Path

LANGUAGES = ["name_en", "name_fr", "name_de", "name_es"]
# Obvious misspellings in the source table: (id, column) -> (wrong, right).
CORRECTIONS = {(12007, "name_fr"): ("Ravn de la pierre de sang", "Ravin de la pierre de sang")}


def main(table: Path, out: Path) -> None:
    with table.open(encoding="utf-8", newline="") as f:
        rows = sorted(csv.DictReader(f, delimiter="\t"), key=lambda r: int(r["id"]))
    lines = ["# id\tregion\tEnglish\tFrench\tGerman\tSpanish\n"]
    for r in rows:
        team = int(r["id"])
        names = []
        for column in LANGUAGES:
            name = r[column].strip()
            wrong, right = CORRECTIONS.get((team, column), (None, None))
            if wrong is not None:
                if name != wrong:
                    raise SystemExit(f"team {team}: expected {wrong!r} in {column}, found {name!r}")
                name = right
            if not name or "\t" in name or "\n" in name:
                raise SystemExit(f"team {team}: unusable {column} {name!r}")
            names.append(name)
        lines.append("\t".join([str(team), r["region"].strip()] + names) + "\n")
    out.mkdir(parents=True, exist_ok=True)
    (out / "WvW Teams.txt").write_bytes("".join(lines).encode("utf-8"))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
