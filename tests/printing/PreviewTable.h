#pragma once

// A table set up as the list previews set theirs: an A4 picture's page and margins, cell
// offsets, line thicknesses, the header on every page and rows as tall as their pictures.

#include "clsTablePrint.h"

namespace PreviewTable {

constexpr double PageHeight = 16840; // an A4 picture, twips
constexpr double Margin = 567;

inline void setUp(clsTablePrint &t)
{
    t.PrintHeaderOnEveryPage = true;
    t.ResizeCellsToPicHeight = true;
    t.setMarginLeft(float(Margin));
    t.setMarginTop(float(Margin));
    t.setMarginBottom(float(Margin));
    t.setCellXOffset(60);
    t.setCellYOffset(30);
    t.setLineThickness(1);
    t.setHeaderLineThickness(2);
}

} // namespace PreviewTable
