// The two one-click colour presets of the "&Couleurs" menu. Each sets the colours and switches
// the background to a solid colour, repaints every view and marks the settings as changed; the
// tile counts, the spine-title correction and the background picture stay as they are.
#pragma once

void OnNoir();   // ID_COULEURS_NOIR: the default colours
void OnBlanc();  // ID_COULEURS_BLANC
