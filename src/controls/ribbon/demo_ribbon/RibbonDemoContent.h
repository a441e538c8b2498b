#pragma once

class KXVRibbon;

// Adds the main window's six tabs, ten categories and twenty-five buttons, in its order.
void addMainWindowContent(KXVRibbon &ribbon);
