/*
 * Encodes text as a QR code with libqrencode and keeps only its dark and light module grid. svg
 * and terminal then draw that grid, each with a quiet zone of kMargin modules around it.
 */
#include "host/serve/qr_code.h"

#include <qrencode.h>

#include <memory>
#include <stdexcept>

namespace panel::serve {
namespace {

// The quiet zone around a code, in modules, as readers want it.
constexpr int kMargin = 4;

}  // namespace

QrCode::QrCode(std::string_view text) {
    std::string data(text);
    // Version 0 lets libqrencode choose the smallest code that fits, at error correction level M.
    // The unique_ptr frees the code with QRcode_free on every path out of the constructor.
    std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeString8bit(data.c_str(), 0, QR_ECLEVEL_M),
                                                    QRcode_free);
    if (!code) throw std::runtime_error("cannot make a QR code of " + data);
    size_ = code->width;
    dark_.resize(static_cast<size_t>(size_) * size_);
    // libqrencode marks a dark module in bit 0 of each byte, and the other bits are dropped.
    for (size_t i = 0; i < dark_.size(); ++i) dark_[i] = (code->data[i] & 1) != 0;
}

std::string QrCode::svg() const {
    // Example: a 21-module code gives a 29-unit square.
    const int whole = size_ + 2 * kMargin;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(whole) + " " +
                      std::to_string(whole) + "\" shape-rendering=\"crispEdges\"><rect width=\"" +
                      std::to_string(whole) + "\" height=\"" + std::to_string(whole) +
                      "\" fill=\"#fff\"/><path fill=\"#000\" d=\"";
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            if (dark(x, y)) out += "M" + std::to_string(x + kMargin) + " " + std::to_string(y + kMargin) + "h1v1h-1z";
    return out + "\"/></svg>\n";
}

std::string QrCode::terminal() const {
    auto light = [&](int x, int y) {
        return x < 0 || y < 0 || x >= size_ || y >= size_ || !dark(x, y);
    };
    std::string out;
    // Each text line covers two module rows. Points outside the code count as light, which draws
    // the quiet zone.
    for (int y = -kMargin; y < size_ + kMargin; y += 2) {
        for (int x = -kMargin; x < size_ + kMargin; ++x) {
            // The row below the last margin row, reached when the height is odd, counts as not
            // light.
            bool top = light(x, y), bottom = y + 1 < size_ + kMargin && light(x, y + 1);
            // Full block when both halves are light, upper half block for the top alone, lower
            // half block for the bottom alone, and a space when neither is light.
            out += top && bottom ? "\u2588" : top ? "\u2580" : bottom ? "\u2584" : " ";
        }
        out += "\n";
    }
    return out;
}

}  // namespace panel::serve
