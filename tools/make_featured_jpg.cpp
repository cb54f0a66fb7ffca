// Rasterises the share picture (resources/Share/featured.svg) into the JPEG the game
// hands to other apps (resources/Share/featured.jpg). Not part of the build; run it
// after changing the drawing:
//
//   g++ -std=c++20 -O2 tools/make_featured_jpg.cpp -o /tmp/make_featured_jpg \
//       $(pkg-config --cflags --libs librsvg-2.0 stb) && /tmp/make_featured_jpg
#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    const char* in = argc > 1 ? argv[1] : "resources/Share/featured.svg";
    const char* out = argc > 2 ? argv[2] : "resources/Share/featured.jpg";
    const int size = 720;
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(in, &err);
    if (!h) {
        std::fprintf(stderr, "cannot read %s: %s\n", in, err ? err->message : "?");
        return 1;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    RsvgRectangle view{0, 0, double(size), double(size)};
    if (!rsvg_handle_render_document(h, cr, &view, &err)) {
        std::fprintf(stderr, "cannot draw %s\n", in);
        return 1;
    }
    cairo_surface_flush(s);
    const unsigned char* px = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<unsigned char> rgb(std::size_t(size) * size * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const unsigned char* p = px + y * stride + x * 4;  // premultiplied BGRA; the picture is opaque
            unsigned char* q = &rgb[(std::size_t(y) * size + x) * 3];
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    const bool ok = stbi_write_jpg(out, size, size, 3, rgb.data(), 88) != 0;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    g_object_unref(h);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", out);
    return ok ? 0 : 1;
}
