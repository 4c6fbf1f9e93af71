#pragma once

#include <QtGlobal>
#include <array>

// Words of the hexadecimal expansion of pi, in order: the initial P-array of the block
// cipher, then the 1,024 words its S-boxes are filled from.
extern const std::array<quint32, 18> kBlowfishPiP;
extern const std::array<quint32, 1024> kBlowfishPiS;
