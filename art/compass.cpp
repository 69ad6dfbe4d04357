/*
 * Draws a compass card over one cairo context in three passes. First comes a shaded disc or ring
 * with a bright cut edge. Then graduations every 5 degrees from scale_ticks. Last come the
 * thirty-degree figures and the larger cardinal letters from scale_numerals, turned to follow the
 * card.
 */
#include "art/compass.h"

#include <array>
#include <string_view>

#include "art/dial.h"
#include "art/paint.h"

namespace art {

void compass_card(Canvas& canvas, double cx, double cy, double r, const CompassCardStyle& style) {
    cairo_t* cr = canvas.cr();
    {
        Saved saved(cr);
        // Even-odd filling makes the inner circle a hole, so with inner above zero only the ring
        // is painted.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        circle_path(cr, cx, cy, r);
        if (style.inner > 0) circle_path(cr, cx, cy, r * style.inner);
        Pattern face = radial_pattern(cx - r * 0.2, cy - r * 0.25, 0, cx, cy, r);
        stop(face.get(), 0, mix(style.card, kHighlightInk, 0.04));
        stop(face.get(), 1, style.card);
        cairo_set_source(cr, face.get());
        cairo_fill(cr);
        // A fine bright edge where the card is cut.
        set_source(cr, mix(style.card, style.marks, 0.35));
        cairo_set_line_width(cr, 1.0);
        circle_path(cr, cx, cy, r - 0.5);
        cairo_stroke(cr);
    }

    const TickStyle ticks{style.marks, style.long_mark, 0.020, 0, 0, style.short_mark, 0.013};
    // 37 majors with one minor between them give 72 steps of 5 degrees over 0 to 360. The majors
    // fall every 10 degrees and the minors between them.
    scale_ticks(canvas, {cx, cy, r * 0.985, 0, 360}, 37, 1, ticks);

    static constexpr std::array<std::string_view, 12> kFigures{"N", "3", "6", "E", "12", "15",
                                                               "S", "21", "24", "W", "30", "33"};
    std::array<Numeral, 4> letters{};
    std::array<Numeral, 8> figures{};
    size_t l = 0, f = 0;
    for (size_t i = 0; i < kFigures.size(); ++i) {
        const Numeral n{30.0 * static_cast<double>(i), kFigures[i]};
        // Every third figure is a cardinal letter, at 0, 90, 180 and 270 degrees, so the four
        // letter slots and eight figure slots fill exactly.
        if (i % 3 == 0) letters[l++] = n;
        else figures[f++] = n;
    }
    const Arc arc{cx, cy, r, 0, 360};
    scale_numerals(canvas, arc, std::span<const Numeral>(figures),
                   {style.font, style.figure_size, style.figure_radius, false});
    scale_numerals(canvas, arc, std::span<const Numeral>(letters),
                   {style.font, style.figure_size * style.letter_scale, style.figure_radius, false});
}

}  // namespace art
