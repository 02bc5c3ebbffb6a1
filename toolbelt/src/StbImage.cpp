// The product's one copy of the image decoder: Debian's header compiled here with the build's own
// flags, so that the sanitizer build instruments it too. Its version decodes a 16-bit PNM past its
// buffer and loops for ever on a cut-short Radiance HDR run, whatever the file's name: neither
// format is built in. Nothing outside this library sees these functions; ImageDecoder.h is the
// way in.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_HDR
#define STBI_NO_PNM
#include <stb_image.h>
