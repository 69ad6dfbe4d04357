// The page's icon as pictures, drawn once when first asked for: PNG at the
// sizes an installed page's launcher takes, and the `/favicon.ico` browsers
// ask for by themselves. The same drawing as the page's icon.svg: an
// attitude indicator's sky, ground and wings in a dark tile.
#pragma once

#include <string>

namespace panel::serve {

// The icon as a PNG of `size` x `size` pixels (16 to 1024).
std::string icon_png(int size);

// The icon as a Windows icon file holding one 32x32 PNG.
std::string favicon_ico();

}  // namespace panel::serve
