#include "KXVRibbon.h"

#include "RibbonSkin.h"

using Ribbon::Part;

void KXVRibbon::applyTheme(int theme)
{
    const Ribbon::ThemeColors &row = Ribbon::themeColors(theme);
    m_elements.at(Part::Cat_Caption, 0)->foreColor = row.categoryCaptions;
    m_tabForeColor = row.tabForeColor;
    m_curTabForeColor = row.curTabForeColor;
    m_elements.at(Part::Button_Caption, 0)->foreColor = row.buttonCaptions;
    m_backColor = row.backColor;
    m_foreColor = row.foreColor;

    // Only element 0 of each array and the bar take the new pictures now; the copies of
    // further tabs, categories and buttons are made again from element 0 by the next Refresh.
    // A picture that fails to load stops here with the loader's error: the ones before stay.
    static const std::pair<int, Part> pictures[] = {
        {101, Part::Barra2},         {102, Part::BarraLeft},          {103, Part::BarraRight},
        {118, Part::Cat_Dlg},        {119, Part::Cat_Dlg_on},         {120, Part::Cat_Dlg_over},
        {121, Part::Cat_Left_off},   {122, Part::Cat_Center_off},     {123, Part::Cat_Right_off},
        {124, Part::Cat_Left_on},    {125, Part::Cat_Center_on},      {126, Part::Cat_Right_on},
        {127, Part::Tab_left},       {128, Part::Tab_center},         {129, Part::Tab_right},
        {130, Part::Tab_left_over},  {131, Part::Tab_center_over},    {132, Part::Tab_right_over},
        {133, Part::Glip_off},       {134, Part::Glip_on},            {135, Part::Button_left_over},
        {136, Part::Button_center_over}, {137, Part::Button_right_over}, {138, Part::Button_left},
        {139, Part::Button_center},  {140, Part::Button_right},
    };
    const QString type = QString::fromLatin1(row.resourceType);
    update();
    for (const auto &[id, part] : pictures)
        m_elements.setPicture(part, 0, Ribbon::loadSkinPicture(id, type));
}

QPixmap KXVRibbon::LoadBackground() const
{
    return Ribbon::loadSkinPicture(141, QString::fromLatin1(Ribbon::themeColors(m_themeValue).resourceType));
}
