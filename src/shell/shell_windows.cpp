#include "shell_windows.h"

#include <QWidget>

// A window library lands with its header and its sources together; the header found here is
// what wires the window's commands.
#if __has_include("frmTrips.h")
#include "frmTrips.h"
#define PB_HAVE_frmTrips 1
#endif
#if __has_include("FormSettings.h")
#include "FormSettings.h"
#define PB_HAVE_FormSettings 1
#endif
#if __has_include("frmTripStatus.h")
#include "frmTripStatus.h"
#define PB_HAVE_frmTripStatus 1
#endif
#if __has_include("frmTripReport.h")
#include "frmTripReport.h"
#define PB_HAVE_frmTripReport 1
#endif
#if __has_include("frmEmployeeEntry.h")
#include "frmEmployeeEntry.h"
#define PB_HAVE_frmEmployeeEntry 1
#endif
#if __has_include("frmEmployeeDeductions.h")
#include "frmEmployeeDeductions.h"
#define PB_HAVE_frmEmployeeDeductions 1
#endif
#if __has_include("frmManageEmployee.h")
#include "frmManageEmployee.h"
#define PB_HAVE_frmManageEmployee 1
#endif
#if __has_include("frmEmployeePatroll.h")
#include "frmEmployeePatroll.h"
#define PB_HAVE_frmEmployeePatroll 1
#endif
#if __has_include("FormPAY.h")
#include "FormPAY.h"
#define PB_HAVE_FormPAY 1
#endif
#if __has_include("frmPayrollReport.h")
#include "frmPayrollReport.h"
#define PB_HAVE_frmPayrollReport 1
#endif
#if __has_include("frmOptions.h")
#include "frmOptions.h"
#define PB_HAVE_frmOptions 1
#endif
#if __has_include("frmGINList.h")
#include "frmGINList.h"
#define PB_HAVE_frmGINList 1
#endif

#define PB_WINDOW(name) windows.insert(QStringLiteral(#name), [] { return static_cast<QWidget *>(new name); })

QHash<QString, ShellWindows::Factory> ShellWindows::moduleWindows()
{
    QHash<QString, Factory> windows;
#ifdef PB_HAVE_frmTrips
    PB_WINDOW(frmTrips);
#endif
#ifdef PB_HAVE_FormSettings
    PB_WINDOW(FormSettings);
#endif
#ifdef PB_HAVE_frmTripStatus
    PB_WINDOW(frmTripStatus);
#endif
#ifdef PB_HAVE_frmTripReport
    PB_WINDOW(frmTripReport);
#endif
#ifdef PB_HAVE_frmEmployeeEntry
    PB_WINDOW(frmEmployeeEntry);
#endif
#ifdef PB_HAVE_frmEmployeeDeductions
    PB_WINDOW(frmEmployeeDeductions);
#endif
#ifdef PB_HAVE_frmManageEmployee
    PB_WINDOW(frmManageEmployee);
#endif
#ifdef PB_HAVE_frmEmployeePatroll
    PB_WINDOW(frmEmployeePatroll);
#endif
#ifdef PB_HAVE_FormPAY
    PB_WINDOW(FormPAY);
#endif
#ifdef PB_HAVE_frmPayrollReport
    PB_WINDOW(frmPayrollReport);
#endif
#ifdef PB_HAVE_frmOptions
    PB_WINDOW(frmOptions);
#endif
#ifdef PB_HAVE_frmGINList
    PB_WINDOW(frmGINList);
#endif
    return windows;
}
