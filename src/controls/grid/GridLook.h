#pragma once

class DataGrid;

// The program's list look, one for every list window: Tahoma 8.25, the blue theme (selection,
// grid lines and focus rectangle), sorting by a click on a heading, and stripes: white (the
// crew payroll and the payroll report) or light yellow (the employee, trip and customer lists).
// Shaded headings are drawn with a gradient.
namespace GridLook {

enum class Stripes { White, Yellow };
void dressList(DataGrid *grid, Stripes stripes = Stripes::White, bool shadedHeadings = false);

} // namespace GridLook
