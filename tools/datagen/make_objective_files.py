#!/usr/bin/env python3
"""Writes the objective data files shipped beside the executable from a
table of objective facts (tab separated: id, map, type, names in English,
French, German and Spanish, canvas x and y).

    make_objective_files.py OBJECTIVES.tsv OUTPUT_DIR

The files are ISO 8859-1 text, one objective per line."""
import csv
import sys
from pathlib import Path

POINTS_TAG = {"Camp": 5, "Tower": 10, "Keep": 25, "Castle": 35,
              "Temple": -1, "Hollow": -2, "Estate": -3, "Overlook": -4, "Ascent": -5}
LANGUAGES = [("en", "name_en"), ("fr", "name_fr"), ("de", "name_de"), ("es", "name_es")]


def main(table: Path, out: Path) -> None:
    with table.open(encoding="utf-8", newline="") as f:
        rows = sorted(csv.DictReader(f, delimiter="\t"), key=lambda r: int(r["id"]))
    out.mkdir(parents=True, exist_ok=True)
    lines = []
    for r in rows:
        x = int(round(float(r["canvas_x"])))
        y = int(round(float(r["canvas_y"])))
        label = f'{r["map"]} {r["type"]}'
        lines.append(f'{label}:{r["id"]}="{r["name_en"]}",{POINTS_TAG[r["type"]]},{x},{y}\r\n')
    (out / "WvW Location IDs.txt").write_bytes("".join(lines).encode("latin-1"))
    for code, column in LANGUAGES:
        body = ["[\r\n"]
        for r in rows:
            name = r[column]
            if "," in name or '"' in name:
                raise SystemExit(f"name {name!r} cannot be written in this format")
            body.append(f'{{"id":"{r["id"]}","name":"{name}"}},\r\n')
        body.append("]\r\n")
        (out / f"WvW Location IDs.{code}").write_bytes("".join(body).encode("latin-1"))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
