/*
 * Rasterises one SVG picture to PNG with the same loader the game uses, so
 * that what the contact sheet shows is what the player will see.
 *
 *   svg_render IN.svg OUT.png [SCALE]
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s IN.svg OUT.png [SCALE]\n", argv[0]);
        return 2;
    }
    const double scale = argc > 3 ? atof(argv[3]) : 1.0;
    SDL_RWops* natural = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* probe = natural ? IMG_LoadSVG_RW(natural) : NULL;
    if (!probe) {
        fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int width = (int)(probe->w * scale + 0.5);
    const int height = (int)(probe->h * scale + 0.5);
    SDL_FreeSurface(probe);
    SDL_RWclose(natural);
    SDL_RWops* sized = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(sized, width, height);
    SDL_RWclose(sized);
    if (!picture || IMG_SavePNG(picture, argv[2]) != 0) {
        fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(picture);
    return 0;
}
