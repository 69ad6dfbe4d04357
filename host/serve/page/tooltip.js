// The tooltip: an area's help text beside the pointer or above a finger.
import { $ } from './dom.js';

export function showTooltip(text, x, y) {
  const tip = $('#tooltip');
  tip.textContent = text;
  tip.hidden = false;
  const w = tip.offsetWidth;
  const h = tip.offsetHeight;
  tip.style.left = `${Math.max(4, Math.min(window.innerWidth - w - 4, x + 14))}px`;
  tip.style.top = `${Math.max(4, Math.min(window.innerHeight - h - 4, y + 18))}px`;
}

export function hideTooltip() {
  $('#tooltip').hidden = true;
}
