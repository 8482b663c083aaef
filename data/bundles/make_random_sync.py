#!/usr/bin/env python3
"""Writes tables/randomSync.csv: the 200 shared random rows both peers of a battle read.

The rows are data, committed as generated; run this only to author a new table. The fixed seed keeps
the output the same on every run."""
import os

SEED = 20261230
ROWS = 200


def lcg(state):
    # 32-bit linear congruential step (Numerical Recipes constants).
    return (state * 1664525 + 1013904223) & 0xFFFFFFFF


def main():
    state = SEED
    lines = ["index,rate1,rate2,rate3"]
    for index in range(1, ROWS + 1):
        rates = []
        for _ in range(3):
            state = lcg(state)
            rates.append((state >> 8) % 10000)
        lines.append("%d,%d,%d,%d" % (index, *rates))
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tables", "randomSync.csv")
    with open(path, "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
