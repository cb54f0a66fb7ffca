#pragma once
// The pixels of a piece of art as the CPU drawing reads them: ARGB8888 rows of
// `pitch` bytes.
namespace engine::sdl {

struct ArtPixels {
    const void* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

}  // namespace engine::sdl
