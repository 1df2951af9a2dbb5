"""The fourteen campaign maps: name, biome, palette and scenery.

One row per map, in `campaign_maps.json`. `picture` is the map picture the
catalogue of maps names (maps 9, 10, 11 and 14 share those of 1, 2, 6 and 8),
`plate` the title art.
The palette feeds both the ground recipe and the scenery drawings, so two maps
of one biome family still differ in colour.
"""

import json
from dataclasses import dataclass, field
from pathlib import Path

TABLE = Path(__file__).with_name("campaign_maps.json")


@dataclass
class CampaignMap:
    id: int
    name: str  # the Chinese name on the title plate
    english: str
    recipe: str
    family: str  # the scenery family, see scenery.py
    palette: dict
    banner: str  # colour of the title plate's band
    picture: str  # "0UI/Map/地图N"
    extra: dict = field(default_factory=dict)


def _campaign_map(row):
    """A row of the table: the map's own picture unless it shares an earlier map's; lists of colours as tuples."""
    palette = {key: tuple(value) if isinstance(value, list) else value for key, value in row["palette"].items()}
    picture = f"地图{row.get('shares_picture_of', row['id'])}"
    return CampaignMap(id=row["id"], name=row["name"], english=row["english"], recipe=row["recipe"],
                       family=row["family"], palette=palette, banner=row["banner"], picture=picture)


MAPS = [_campaign_map(row) for row in json.loads(TABLE.read_text(encoding="utf-8"))]

# design pixels per world unit, for every picture drawn in the world
PIXELS_PER_UNIT = 96
CAMPAIGN_SIZE = (40, 40)
