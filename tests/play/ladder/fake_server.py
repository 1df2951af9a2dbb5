#!/usr/bin/env python3
"""A game server that misbehaves in one way, for the ladder's failure tests.

    fake_server.py MODE      prints its port, then answers every request:
      rubbish   with text that is no record
      short     with a line-up of three rounds only
      strange   with ten rounds of unknown heroes, too many heroes, wild positions and card levels
      hang      never (the connection stays open)
      torn      a tournament field of seven whose fourth line-up is no JSON (matchmaking as strange)
"""

import json
import socketserver
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, HTTPServer

MODE = sys.argv[1]


def hero(name, x, y, card="火焰冲击", level=1):
    return {"heroName": name, "heroLv": 0, "skillList": [{"CardName": card, "CardLv": level, "isSuper": False}],
            "isBoss": False, "pos_x": x, "pos_y": y, "HasE1": False, "HasE2": False}


def rounds(count):
    line_up = [hero("Hero_999", 7, 0), hero("Hero_001", 1e30, -1e30, "不存在的卡", 99), hero("Hero_002", 0, 2.5),
               hero("Hero_003", 6, -2, "火焰冲击", -40), hero("Hero_004", 6, 3), hero("Hero_005", 7, 1),
               hero("Hero_006", 8, -3)]
    return [{"curHeroList": line_up} for _ in range(count)]


def ladder(number, name, line_up):
    return {"ID": number, "UserName": name, "Score": 1000, "Json": line_up, "CreateTime": "2026-01-01T00:00:00Z",
            "PlayPos": "P1", "MapName": "战场-未知之地"}


def record(count):
    return json.dumps(ladder(77, "奇怪的人", json.dumps(rounds(count))))


def torn_field():
    field = [ladder(80 + index, f"选手{index}号", json.dumps(rounds(10))) for index in range(7)]
    field[3]["Json"] = '[{"curHeroList": [{"heroName": "Hero_001", '
    return json.dumps(field)


class Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        if MODE == "hang":
            time.sleep(3600)
            return
        if MODE == "torn" and "a=GetJBSData" in self.path:
            body = torn_field()
        elif "a=GetLadderData" not in self.path:
            body = "1"
        elif MODE == "rubbish":
            body = "<html>busy</html>"
        elif MODE == "short":
            body = record(3)
        else:
            body = record(10)
        data = body.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


class Server(socketserver.ThreadingMixIn, HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
try:
    while True:
        time.sleep(1)
except KeyboardInterrupt:
    pass
