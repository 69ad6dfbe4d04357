// The take-off hint: the aircraft's brakes hold while the throttle is below
// 60 % of its travel, so a new pilot at 59 % sits still and wonders why.
// While the engine runs, the aircraft stands and the throttle is below that,
// a line over the panel says so and which keys open the throttle.
import { $ } from './dom.js';
import { state } from './state.js';

const BRAKES_BELOW = 0.6;
const LEVER_FULL = 16383;
const RUNNING_RPM = 400;
const STANDING_MPH = 10;

const NAMES = { throttle: 'throttle lever', rpm: 'engine speed', airspeed: 'indicated airspeed' };

function token(name) {
  for (const row of state.catalogue.values()) if (row.name === name) return row.token;
  return undefined;
}

// The variables the hint reads, which the page watches for itself.
export function hintTokens() {
  return Object.values(NAMES).map(token).filter((t) => t !== undefined);
}

export function showHint() {
  const [throttle, rpm, airspeed] = [NAMES.throttle, NAMES.rpm, NAMES.airspeed].map((n) => state.values.get(token(n)));
  const hint = $('#takeoff-hint');
  if ([throttle, rpm, airspeed].some((v) => typeof v !== 'number')) {
    hint.hidden = true;
    return;
  }
  const holding = rpm > RUNNING_RPM && airspeed < STANDING_MPH && throttle < BRAKES_BELOW * LEVER_FULL;
  hint.hidden = !holding;
  if (holding) {
    $('#takeoff-hint-text').textContent =
      `Brakes on: they hold while the throttle is below 60 % (now ${Math.round((throttle / LEVER_FULL) * 100)} %). ` +
      'Open it past 60 % to roll: F3 adds 5 %, F4 is full throttle.';
  }
}
