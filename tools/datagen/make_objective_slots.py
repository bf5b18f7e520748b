#!/usr/bin/env python3
"""Writes the objective slot table of the current web service from the table
of objective facts (tab separated, as for make_objective_files.py). The service
names objectives "MAP-NUMBER"; the source notes of each row give the current
id of the place ("coord=v2 96-37").

    make_objective_slots.py OBJECTIVES.tsv OUTPUT_DIR

One line per slot (ASCII, tab separated): slot, home type of the slot's map,
kind as the service words it, the battle map the shipped catalogue describes,
and the place number on that map."""
import csv
import re
import sys
from collections import Counter
from pathlib import Path

HOME = {"EBG": "Center", "Red": "RedHome", "Green": "GreenHome", "Blue": "BlueHome"}
KIND = {"Camp": "Camp", "Tower": "Tower", "Keep": "Keep", "Castle": "Castle",
        "Temple": "Ruins", "Hollow": "Ruins", "Estate": "Ruins", "Overlook": "Ruins",
        "Ascent": "Ruins"}
# Battle map the shipped catalogue describes under each home.
SHIPPED_MAP = {"Center": 38, "RedHome": 94, "GreenHome": 95, "BlueHome": 96}
BORDERLAND_KINDS = Counter({"Keep": 3, "Tower": 4, "Camp": 6, "Ruins": 5})
CURRENT_ID = re.compile(r"coord=v2 (\d+)-(\d+)")


def main(table: Path, out: Path) -> None:
    with table.open(encoding="utf-8", newline="") as f:
        rows = sorted(csv.DictReader(f, delimiter="\t"), key=lambda r: int(r["id"]))
    if [int(r["id"]) for r in rows] != list(range(1, 77)):
        raise SystemExit("the table must hold the slots 1 to 76 once each")
    lines = ["# slot\thome\tkind\tmap\tplace\n"]
    kinds = {home: Counter() for home in HOME.values()}
    places = {home: set() for home in HOME.values()}
    for r in rows:
        slot = int(r["id"])
        home = HOME[r["map"]]
        kind = KIND[r["type"]]
        found = CURRENT_ID.search(r["source_note"])
        if not found:
            raise SystemExit(f"slot {slot}: no current id in the source note")
        map_id, place = int(found.group(1)), int(found.group(2))
        if map_id != SHIPPED_MAP[home]:
            raise SystemExit(f"slot {slot}: map {map_id} under {home}")
        if home == "Center" and place != slot:
            raise SystemExit(f"slot {slot}: Eternal Battlegrounds place {place}")
        if home == "RedHome" and place != slot:
            raise SystemExit(f"slot {slot}: the red borderland keeps its old ids, not {place}")
        if place in places[home]:
            raise SystemExit(f"slot {slot}: place {place} twice under {home}")
        places[home].add(place)
        kinds[home][kind] += 1
        lines.append(f"{slot}\t{home}\t{kind}\t{map_id}\t{place}\n")
    for home in ("RedHome", "GreenHome", "BlueHome"):
        if kinds[home] != BORDERLAND_KINDS:
            raise SystemExit(f"{home}: kinds {dict(kinds[home])}")
        if places[home] != places["RedHome"]:
            raise SystemExit(f"{home}: places differ from the red borderland")
    out.mkdir(parents=True, exist_ok=True)
    (out / "WvW Objective Slots.txt").write_bytes("".join(lines).encode("ascii"))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
