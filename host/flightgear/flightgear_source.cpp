/*
 * Runs the host's aircraft model beneath FlightGear and merges the two. Before the model steps,
 * every mapped variable is saved, and afterwards the saved value is put back wherever this
 * FlightGear has the property, so only FlightGear's changes move those variables. apply_changes
 * then pulls the property changes the link gathered since its last position, caches each
 * property's latest value, and recomputes every row that reads a changed property. Key events
 * reach the model first and then FlightGear, as the event row's action says. The constructor's
 * index from property to reading rows serves both apply_changes and reading.
 */
#include "host/flightgear/flightgear_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace panel::flightgear {

// readers_, values_ and known_ are indexed by property and sized to map_->paths; rows without a
// property are left wholly to the model.
FlightGearSource::FlightGearSource(std::shared_ptr<const PropertyMap> map, std::shared_ptr<FlightGearLink> link)
    : map_(std::move(map)),
      link_(std::move(link)),
      readers_(map_->paths.size()),
      values_(map_->paths.size(), 0.0),
      known_(map_->paths.size(), false) {
    for (const VariableRow& row : map_->variables) {
        if (!row.property) continue;
        mapped_.push_back(&row);
        // A Flags row is indexed under each of its flag properties, not under its own property; a
        // while_true row is also indexed under its switch property.
        if (row.conversion.kind == Conversion::Kind::Flags) {
            for (const auto& [property, value] : row.conversion.flags) readers_[property].push_back(&row);
        } else {
            readers_[*row.property].push_back(&row);
        }
        if (row.conversion.while_true) readers_[row.conversion.while_true->first].push_back(&row);
    }
    // held_ pairs with mapped_ by position.
    held_.resize(mapped_.size());
}

bool FlightGearSource::from_simulator(uint32_t token) const {
    const VariableRow* row = map_->variable(token);
    // A mapped variable counts as FlightGear's only while the link has its property.
    return row && row->property && !link_->missing(*row->property);
}

void FlightGearSource::hear_event(Variables& vars, uint32_t id, uint32_t parameter) {
    const EventRow* row = map_->event(id);
    // For a Write event the mapped variables are saved before the model hears it, so the variables
    // the event changed can be picked out afterwards.
    if (row && row->action == EventRow::Action::Write)
        for (size_t i = 0; i < mapped_.size(); ++i) held_[i] = vars.get(mapped_[i]->token);
    // Every event reaches the model, mapped or not, so its own effect is immediate.
    inner_.hear_event(vars, id, parameter);
    if (!row) return;
    // A property the link holds no value for reads as 0.
    auto current = [&](size_t property) { return link_->value(property).value_or(0.0); };
    auto write = [&](const VariableRow& v) {
        const double variable = vars.get(v.token);
        if (auto value = v.conversion.to_property(variable)) link_->set(*v.property, *value);
        // The starter's switch is written when it turns, not with every
        // turn of the key between OFF and BOTH.
        if (const auto& w = v.conversion.while_true) {
            // For example, turning the key to START writes 1; leaving START finds the switch still
            // at 1 and writes 0 once; later turns find 0 and write nothing.
            const double on = variable == w->second ? 1.0 : 0.0;
            if (on != 0 || current(w->first) != 0) link_->set(w->first, on);
        }
    };
    switch (row->action) {
        case EventRow::Action::Host: break;
        case EventRow::Action::Write: {
            // The variable the row names, then any other mapped one the
            // host's effect changed with it (the master switch's halves are
            // interlocked: BAT off takes ALT off).
            write(*map_->variable(row->variable));
            // Flags rows are left out of this sweep.
            for (size_t i = 0; i < mapped_.size(); ++i)
                if (mapped_[i]->token != row->variable && vars.get(mapped_[i]->token) != held_[i] &&
                    mapped_[i]->conversion.kind != Conversion::Kind::Flags)
                    write(*mapped_[i]);
            break;
        }
        // Any nonzero current value counts as on.
        case EventRow::Action::Toggle: link_->set(row->property, current(row->property) != 0 ? 0.0 : 1.0); break;
        case EventRow::Action::Set: link_->set(row->property, row->amount); break;
        case EventRow::Action::Step: {
            double v = current(row->property) + row->amount;
            double span = row->max - row->min;
            // With min 0 and max 360, 350 stepped by 20 gives 370, which wraps to 10; the second
            // fmod handles negatives, so -10 becomes 350.
            if (row->wrap) v = row->min + std::fmod(std::fmod(v - row->min, span) + span, span);
            else v = std::clamp(v, row->min, row->max);
            link_->set(row->property, v);
            break;
        }
        case EventRow::Action::Command: link_->command(row->command); break;
    }
}

void FlightGearSource::step(Variables& vars, const std::set<uint32_t>& failures) {
    // A failure asked for fails FlightGear's system; a repair restores it.
    if (failures != failed_) {
        // Only failures whose mapping names a property reach FlightGear; failing writes 0 and
        // repairing writes 1.
        for (const FailureRow& f : map_->failures) {
            if (!f.property) continue;
            bool now = failures.count(f.key) > 0, before = failed_.count(f.key) > 0;
            if (now != before) link_->set(*f.property, now ? 0.0 : 1.0);
        }
        failed_ = failures;
    }
    // The model keeps its hands off what FlightGear supplies (unless this
    // FlightGear lacks the property: then the model has it).
    for (size_t i = 0; i < mapped_.size(); ++i) held_[i] = vars.get(mapped_[i]->token);
    inner_.step(vars, failures);
    // Restoring only where the property exists lets the model keep driving variables this
    // FlightGear lacks.
    for (size_t i = 0; i < mapped_.size(); ++i)
        if (!link_->missing(*mapped_[i]->property)) vars.set(mapped_[i]->token, held_[i]);
    // Runs after the restore, so FlightGear's newest values land on top of the held ones.
    apply_changes(vars);
}

void FlightGearSource::apply_changes(Variables& vars) {
    changes_.clear();
    // A fresh flight's first look takes every value the link holds, however
    // old: only later changes count toward the delay.
    const bool catching_up = seen_ == 0;
    // changes_since returns the position to ask from next time; a seen_ of 0 means the link has
    // not yet been read.
    seen_ = link_->changes_since(seen_, changes_);
    if (changes_.empty()) return;
    const auto now = std::chrono::steady_clock::now();
    // All values are stored before any row is recomputed, so a row reading several properties sees
    // the whole batch.
    for (const PropertyChange& c : changes_) {
        values_[c.property] = c.value;
        known_[c.property] = true;
    }
    for (const PropertyChange& c : changes_) {
        if (c.from_flightgear && !catching_up)
            link_->note_delay(std::chrono::duration<double, std::milli>(now - c.arrived).count());
        for (const VariableRow* row : readers_[c.property])
            if (auto v = reading(*row)) vars.set(row->token, *v);
    }
}

std::optional<double> FlightGearSource::reading(const VariableRow& row) const {
    const Conversion& conv = row.conversion;
    if (conv.kind == Conversion::Kind::Flags) {
        // Flags are tried in listed order; the first known, nonzero property gives its value, and
        // none gives 0.
        for (const auto& [property, value] : conv.flags)
            if (known_[property] && values_[property] != 0) return value;
        return 0.0;
    }
    // An on while_true switch overrides the main property.
    if (const auto& w = conv.while_true; w && known_[w->first] && values_[w->first] != 0) return w->second;
    // Nothing is returned until the property has been heard at least once.
    if (!known_[*row.property]) return std::nullopt;
    return conv.to_variable(values_[*row.property]);
}

}  // namespace panel::flightgear
