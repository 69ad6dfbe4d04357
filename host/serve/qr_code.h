// QR codes of the live panel's addresses, so that a tablet opens the panel
// with its camera instead of a typed token: drawn in the terminal when the
// server starts, and as a picture on the page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace panel::serve {

class QrCode {
public:
    // Throws std::runtime_error when the text does not fit a code.
    explicit QrCode(std::string_view text);

    int size() const { return size_; }
    bool dark(int x, int y) const { return dark_[static_cast<size_t>(y) * size_ + x]; }

    // An SVG picture: one unit a module, a margin of four.
    std::string svg() const;
    // Rows of text for a terminal, two modules a character (half blocks),
    // light modules drawn: right for the usual light text on a dark
    // terminal.
    std::string terminal() const;

private:
    int size_ = 0;
    std::vector<bool> dark_;
};

}  // namespace panel::serve
