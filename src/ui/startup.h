// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up sequence and the end-scene search it runs.
namespace quillon {

class Fountain;

// The start-up sequence (Form_Load of the group parameters window).
void StartUp(Fountain& f);
// Finds the end scene (repairing a table without one) and shows the scene count.
void TotalScen(Fountain& f);

}  // namespace quillon
