// The units the dials show: a watched variable in the unit on its dial,
// beside the host's raw value (vertical speed in ft/min rather than 1/256
// m/s, manifold pressure in inHg rather than lb/sq ft, a lever in percent).
const LEVER_FULL = 16383;

const percent = (v) => [(v / LEVER_FULL) * 100, '%', 0];
const rankineToF = (v) => [v - 459.67, '°F', 0];
const bcdDigits = (v) => (v >>> 0).toString(16).padStart(4, '0');
const mhz = (v) => {
  const d = bcdDigits(v);
  return [`1${d.slice(0, 2)}.${d.slice(2)}`, 'MHz'];
};

// Catalogue name -> (raw value) -> [dial value, dial unit, decimals].
const DIALS = {
  'vertical speed': (v) => [(v / 256) * 196.850394, 'ft/min', 0],
  'manifold pressure': (v) => [v / 70.7262, 'inHg', 1],
  'oil pressure': (v) => [v / 144, 'psi', 0],
  'oil temperature': rankineToF,
  'exhaust gas temperature': rankineToF,
  'outside air temperature': (v) => [v / 256, '°C', 1],
  ammeter: (v) => [v / 655.35, 'A', 1],
  'throttle lever': percent,
  'propeller lever': percent,
  'mixture lever': percent,
  'flap extension': percent,
  'gear extension': percent,
  'turn rate': (v) => [v / 546, '× standard rate', 2],
  'COM 1 frequency': mhz,
  'COM 2 frequency': mhz,
  'NAV 1 frequency': mhz,
  'NAV 2 frequency': mhz,
  'ADF frequency, whole kHz': (v) => [String(Number(bcdDigits(v))), 'kHz'],
  'transponder code': (v) => [bcdDigits(v), 'squawk'],
};

// The value as its dial shows it, or null where the raw value is the dial's.
export function dialValue(row, value) {
  const convert = row && typeof value === 'number' ? DIALS[row.name] : null;
  if (!convert) return null;
  const [shown, unit, decimals] = convert(value);
  return { text: typeof shown === 'number' ? shown.toFixed(decimals) : shown, unit };
}
