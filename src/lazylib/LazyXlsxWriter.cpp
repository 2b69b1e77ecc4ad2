// The functions of libxlsxwriter the program and its tests call, opened at the first of them.
#include "lazylib/DelayedLibraries.h"
#include "lazylib/LazyForward.h"

#include <xlsxwriter.h>

// clang-format off
// Return type, name, parameters, arguments.
#define FA_XLSXWRITER_FUNCTIONS(X) \
    X(lxw_workbook*, workbook_new, (const char* filename), (filename)) \
    X(lxw_workbook*, workbook_new_opt, (const char* filename, lxw_workbook_options* options), \
      (filename, options)) \
    X(lxw_worksheet*, workbook_add_worksheet, (lxw_workbook* workbook, const char* name), (workbook, name)) \
    X(lxw_chartsheet*, workbook_add_chartsheet, (lxw_workbook* workbook, const char* name), (workbook, name)) \
    X(lxw_format*, workbook_add_format, (lxw_workbook* workbook), (workbook)) \
    X(lxw_chart*, workbook_add_chart, (lxw_workbook* workbook, uint8_t type), (workbook, type)) \
    X(lxw_error, workbook_close, (lxw_workbook* workbook), (workbook)) \
    X(char*, lxw_strerror, (lxw_error error), (error)) \
    X(void, format_set_num_format, (lxw_format* format, const char* numberFormat), (format, numberFormat)) \
    X(lxw_error, worksheet_write_number, \
      (lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double number, lxw_format* format), \
      (sheet, row, column, number, format)) \
    X(lxw_error, worksheet_write_string, \
      (lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const char* text, lxw_format* format), \
      (sheet, row, column, text, format)) \
    X(lxw_error, worksheet_write_boolean, \
      (lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, int value, lxw_format* format), \
      (sheet, row, column, value, format)) \
    X(lxw_error, worksheet_write_formula, \
      (lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const char* formula, lxw_format* format), \
      (sheet, row, column, formula, format)) \
    X(lxw_error, worksheet_set_column, \
      (lxw_worksheet* sheet, lxw_col_t first, lxw_col_t last, double width, lxw_format* format), \
      (sheet, first, last, width, format)) \
    X(lxw_error, worksheet_set_row_opt, \
      (lxw_worksheet* sheet, lxw_row_t row, double height, lxw_format* format, lxw_row_col_options* options), \
      (sheet, row, height, format, options)) \
    X(void, worksheet_hide, (lxw_worksheet* sheet), (sheet)) \
    X(lxw_error, chartsheet_set_chart, (lxw_chartsheet* chartsheet, lxw_chart* chart), (chartsheet, chart)) \
    X(lxw_chart_series*, chart_add_series, (lxw_chart* chart, const char* categories, const char* values), \
      (chart, categories, values)) \
    X(void, chart_series_set_categories, \
      (lxw_chart_series* series, const char* sheet, lxw_row_t firstRow, lxw_col_t firstColumn, \
       lxw_row_t lastRow, lxw_col_t lastColumn), \
      (series, sheet, firstRow, firstColumn, lastRow, lastColumn)) \
    X(void, chart_series_set_values, \
      (lxw_chart_series* series, const char* sheet, lxw_row_t firstRow, lxw_col_t firstColumn, \
       lxw_row_t lastRow, lxw_col_t lastColumn), \
      (series, sheet, firstRow, firstColumn, lastRow, lastColumn)) \
    X(void, chart_series_set_name_range, \
      (lxw_chart_series* series, const char* sheet, lxw_row_t row, lxw_col_t column), \
      (series, sheet, row, column)) \
    X(void, chart_series_set_fill, (lxw_chart_series* series, lxw_chart_fill* fill), (series, fill)) \
    X(void, chart_series_set_marker_type, (lxw_chart_series* series, uint8_t type), (series, type)) \
    X(void, chart_series_set_labels, (lxw_chart_series* series), (series)) \
    X(void, chart_series_set_labels_num_format, (lxw_chart_series* series, const char* numberFormat), \
      (series, numberFormat)) \
    X(void, chart_axis_set_name, (lxw_chart_axis* axis, const char* name), (axis, name)) \
    X(void, chart_axis_set_num_format, (lxw_chart_axis* axis, const char* numberFormat), (axis, numberFormat)) \
    X(void, chart_plotarea_set_fill, (lxw_chart* chart, lxw_chart_fill* fill), (chart, fill)) \
    X(void, chart_show_blanks_as, (lxw_chart* chart, uint8_t option), (chart, option))
// clang-format on

#define FA_FORWARD_TO_XLSXWRITER(ret, name, params, args)                                                    \
    FA_LAZY_FORWARD(DelayedLibraries::xlsxWriter(), ret, name, params, args)
// Turns each row of the list into a C function that forwards to the library. The row for
// workbook_close, for instance, becomes a definition holding its own static pointer, filled by
// looking up "workbook_close" at the first call. Parameters and arguments sit in parentheses so
// that their commas do not split the macro's arguments, and both lists must keep the same order.
// Rows returning void work too, since C++ lets a void function return a void call. If the library
// cannot be opened, the call throws LazyLibraryError; the static then stays uninitialised, so the
// next call tries again.
FA_XLSXWRITER_FUNCTIONS(FA_FORWARD_TO_XLSXWRITER)
