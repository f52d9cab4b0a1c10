#!/usr/bin/env python3
"""Writes walk.1.run and walk.2.run: a tour of the 72 screens by tapped exits.

The tour warps into every world and follows every link a tap can follow at least once, checking the
screen, the music and the hero's position at each arrival; the second script loads the slot again
and finds the hero where the last arrival left him. Links that a guard blocks or whose walk plays a
cutscene, and the dark cave, are left to the puzzles' own tests. The level table is read from
src/world/PathsLevelsData.cpp, the cutscenes from src/objects/AnimationsDatabaseData.cpp; run this
again whenever they change:

    python3 tests/scripts/walk_tour.py
"""

import re
from collections import deque
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HERE = Path(__file__).resolve().parent
TOP, RIGHT, BOTTOM, LEFT = 0, 1, 2, 3
SCREENS_BY_WORLD = [0, 20, 42, 70, 72]
START = [(160, 157), (253, 159), (200, 167), (160, 165)]


def read_table():
    text = (ROOT / "src/world/PathsLevelsData.cpp").read_text()
    body = text[text.index("pathsExits[kScreenCount]"):]
    num = r"(-?\d+)"
    pt = r"\{" + num + r", " + num + r"\}"
    row = re.compile(r"\{" + ", ".join([pt] * 4 + [num] * 5) + r"\}")
    records = []
    for m in row.finditer(body):
        v = [int(x) for x in m.groups()]
        records.append({"points": [(v[0], v[1]), (v[2], v[3]), (v[4], v[5]), (v[6], v[7])],
                        "screens": v[8:12], "music": v[12]})
    assert len(records) == 72, len(records)
    return records


def read_cutscenes():
    text = (ROOT / "src/objects/AnimationsDatabaseData.cpp").read_text()
    body = text[text.index("cutscenes[kCutsceneCount]"):]
    num = r"(-?\d+)"
    pt = r"\{" + num + r", " + num + r"\}"
    row = re.compile(r"\{" + pt + r', "[^"]*", ' + pt + ", " + pt + ", " + ", ".join([num] * 4))
    found = [[int(x) for x in m.groups()] for m in row.finditer(body)]
    assert len(found) == 16, len(found)
    return [{"trigger": (v[2], v[3]), "screen": v[6], "next": v[7]} for v in found]


R = read_table()
CUTSCENES = read_cutscenes()
# Forward exits kept by a guard until it is done (the blob, the mole, the crocodile, the stalking
# spider, the web), and links whose walk out crosses a cutscene's trigger (the gap, the rope down,
# the crocodile's crossing).
GUARDED = {(5, BOTTOM), (30, LEFT), (39, RIGHT), (49, LEFT), (60, RIGHT)}
THROUGH_CUTSCENE = {(3, LEFT), (3, RIGHT), (29, BOTTOM), (39, LEFT)}
# Entered in the dark, the cave sends the hero back; its own tests play it.
DARK_CAVE = 37
# First arrivals in worlds 2 and 4 play a cutscene before the player has control: its frames.
ARRIVAL_FRAMES = {21: 21 * 6, 71: 12 * 6}


def world_of(s):
    return next(w for w in range(1, 5) if s <= SCREENS_BY_WORLD[w])


def tappable(s, d):
    n = R[s - 1]["screens"][d]
    if n == 0:
        return False
    w = world_of(s)
    if w < 4 and n == SCREENS_BY_WORLD[w] + 1:
        return False  # a link into the next world
    if (s, d) in GUARDED or (s, d) in THROUGH_CUTSCENE or DARK_CAVE in (s, n):
        return False
    return not (d == TOP and s in (33, 61))  # left through their cutscene only


def crossed(s, p):
    pts, scr = R[s - 1]["points"], R[s - 1]["screens"]
    x, y = p
    if scr[RIGHT] and x >= pts[RIGHT][0]:
        return True
    if scr[LEFT] and x <= pts[LEFT][0]:
        return True
    if scr[BOTTOM] and y >= pts[BOTTOM][1]:
        return True
    return bool(scr[TOP] and y <= pts[TOP][1])


def walk_frames(s, start, target, waypoint, to):
    """Frames until the hero, walking one point per axis per frame, crosses an exit of s towards
    screen `to`; none of the cutscenes that walk could start may lie on the way."""
    x, y = start
    legs = ([waypoint] if waypoint else []) + [target]
    frames = 0
    triggers = {c["trigger"] for c in CUTSCENES if c["screen"] == s and c["next"] in (0, to)}
    for lx, ly in legs:
        while (x, y) != (lx, ly):
            x += (lx > x) - (lx < x)
            y += (ly > y) - (ly < y)
            frames += 1
            assert (x, y) not in triggers, f"the walk out of {s} plays a cutscene at {(x, y)}"
            if crossed(s, (x, y)):
                return frames
    raise AssertionError(f"walk on {s} from {start} never leaves")


def walk_out(s, d, hero):
    e = R[s - 1]["points"][d]
    x, y = hero
    if d in (RIGHT, LEFT):
        tx = 320 if d == RIGHT else 0  # no pictures: the hero's frame is 0 wide
        return ((tx, y), None) if y == e[1] else ((tx, e[1]), (x, e[1]))
    if d == BOTTOM:
        return ((x, 240), None) if x == e[0] else ((e[0], 240), (e[0], y))
    return ((x, e[1]), None) if x == e[0] else ((e[0], e[1]), (e[0], y))


def zone_point(s, d, hero):
    """A point of the exit's tap zone that is not on the hero: a tap within 15 points of his centre
    (his corner, with no pictures) opens the inventory instead."""
    ex, ey = R[s - 1]["points"][d]
    first = {RIGHT: (ex - 10, ey + 10), LEFT: (ex + 10, ey + 10), BOTTOM: (ex, ey - 10), TOP: (ex, ey + 10)}[d]
    for dx in (0, 20, -20):
        x, y = first[0] + (dx if d in (TOP, BOTTOM) else 0), first[1] + (dx if d in (LEFT, RIGHT) else 0)
        if abs(x - hero[0]) >= 15 or abs(y - hero[1]) >= 15:
            return x, y
    raise AssertionError(f"no tap for the exit {d} of {s} away from the hero at {hero}")


def entry(n, d):
    r = R[n - 1]
    pts, scr = r["points"], r["screens"]
    if d == TOP:
        p = pts[BOTTOM]
    elif d == RIGHT:
        p = pts[LEFT]
    elif d == BOTTOM:
        p = pts[TOP]
    else:
        shift = 0 if n == 3 else 5 if n == 57 else 20
        p = (pts[RIGHT][0] - shift, pts[RIGHT][1])
    if d in (TOP, BOTTOM):
        fallback = p[1] - 50 if d == TOP else p[1] + 50
        y = pts[LEFT][1] if scr[LEFT] else pts[RIGHT][1] if scr[RIGHT] else fallback
        end = (p[0], y)
    else:
        end = (p[0] + 50, p[1]) if d == RIGHT else (p[0] - 50, p[1])
    return p, end


def walk_in_frames(p, end):
    return max(abs(p[0] - end[0]), abs(p[1] - end[1]))


def tour():
    todo = {(s, d) for s in range(1, 73) for d in range(4) if tappable(s, d)}
    lines = []
    screen, hero, legs = None, None, 0
    arrivals = dict(ARRIVAL_FRAMES)

    def warp(n):
        nonlocal screen, hero
        w = world_of(n)
        lines.append(f"warp {n}")
        lines.append(f"expect screen == {n}")
        lines.append(f"expect world == {w}")
        lines.append(f"expect previous == 99")
        # The reveal runs on after the warp: no exit is crossed before it is over.
        lines.append(f"wait {max(60, arrivals.pop(n, 0) + 2)}")
        lines.append("expect input == 1")
        lines.append(f"expect hero.x == {START[w - 1][0]}")
        lines.append(f"expect hero.y == {START[w - 1][1]}")
        screen, hero = n, START[w - 1]

    def follow(d):
        nonlocal screen, hero, legs
        n = R[screen - 1]["screens"][d]
        target, waypoint = walk_out(screen, d, hero)
        p, end = entry(n, d)
        # Then the 60-frame fade to black, and the walk-in or the 60-frame reveal, whichever is longer:
        # no exit is tested before the reveal is over.
        frames = walk_frames(screen, hero, target, waypoint, n) + 60 + max(walk_in_frames(p, end), 60) + 10
        tx, ty = zone_point(screen, d, hero)
        lines.append(f"# {screen} -> {n}")
        lines.append(f"tap {tx} {ty}")
        lines.append(f"wait {frames}")
        lines.append(f"expect screen == {n}")
        lines.append(f"expect previous == {screen}")
        lines.append(f"expect music == {R[n - 1]['music']}")
        lines.append(f"expect hero.x == {end[0]}")
        lines.append(f"expect hero.y == {end[1]}")
        lines.append("expect moving == 0")
        lines.append("expect input == 1")
        todo.discard((screen, d))
        screen, hero = n, end
        legs += 1

    def route_to_todo():
        """Directions to the nearest screen with a link still to follow, by tappable links."""
        seen, queue = {screen: []}, deque([screen])
        while queue:
            s = queue.popleft()
            if any((s, d) in todo for d in range(4)):
                return seen[s]
            for d in range(4):
                if tappable(s, d):
                    n = R[s - 1]["screens"][d]
                    if n not in seen:
                        seen[n] = seen[s] + [d]
                        queue.append(n)
        return None

    for w in range(1, 5):
        warp(SCREENS_BY_WORLD[w - 1] + 1)
        while any(world_of(s) == w for s, _ in todo):
            ahead = [d for d in range(4) if (screen, d) in todo]
            if ahead:
                follow(ahead[0])
                continue
            route = route_to_todo()
            if route is None:
                warp(min(s for s, _ in todo if world_of(s) == w))
                continue
            for d in route:
                follow(d)
    assert not todo
    return lines, screen, hero, legs


def main():
    lines, screen, hero, legs = tour()
    visited = set()
    for line in lines:
        m = re.match(r"expect screen == (\d+)", line)
        if m:
            visited.add(int(m.group(1)))
    assert visited == set(range(1, 73)) - {DARK_CAVE}, sorted(set(range(1, 73)) - visited)
    head = [
        "# assets: none",
        "# Generated by walk_tour.py from the level table: every world entered by a warp, every link a",
        f"# tap can follow walked at least once ({legs} walks), checking each arrival; no pictures at all.",
        "play 0",
        "expect top == 5",
        "expect screen == 1",
    ]
    tail = [
        "# Every arrival and every walk's end was saved.",
        "expect saves == data.dat,dataBis.dat,game.dat,gamebis.dat",
        "# Past 100000 frames without a single picture, standing on the last screen.",
        "wait 60000",
        "expect frame > 100000",
        f"expect screen == {screen}",
        "expect moving == 0",
    ]
    (HERE / "walk.1.run").write_text("\n".join(head + lines + tail) + "\n")
    (HERE / "walk.2.run").write_text("\n".join([
        "# assets: none",
        "# Loads the slot the tour saved: the hero stands where its last walk ended.",
        "play 0",
        f"expect screen == {screen}",
        f"expect world == {world_of(screen)}",
        f"expect music == {R[screen - 1]['music']}",
        f"expect hero.x == {hero[0]}",
        f"expect hero.y == {hero[1]}",
        "expect moving == 0",
    ]) + "\n")


if __name__ == "__main__":
    main()
