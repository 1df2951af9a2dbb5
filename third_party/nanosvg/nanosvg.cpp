// The one place the parser and the rasteriser are compiled; everything else includes the headers alone. This copy
// of the headers leaves the C library's headers to whoever compiles it, as SDL_image does.
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The calling convention SDL_image gives the sort's comparison: the platform's own here.
#define SDLCALL

#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"
