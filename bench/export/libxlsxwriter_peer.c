/* The C peer of the export benchmark: the workbook xlsxwriter_peer.py builds,
 * written with libxlsxwriter from the same logger files -- sheet "График"
 * with one smooth scatter chart of every channel, sheet "Данные" with a
 * three-column block per device (time, channel 1, channel 2), values rounded
 * to eight significant digits. The library has no secondary value axis, so
 * channel 2 goes on the primary axis, at the same cost.
 *
 * Usage: libxlsxwriter_peer [--constant-memory] OUT.xlsx FILE...
 * In constant-memory mode the rows go to disk as they are written and the
 * chart gets no cached values. */
#include <xlsxwriter.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The header lines that matter, in Windows-1251 as the logger files hold them. */
static const char kOneChannelDevice[] = "\xD3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE - 21";
static const char kMeasuredValues[] =
    "\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF \xE8\xE7\xEC\xE5\xF0\xE5\xED\xED\xFB\xF5 \xE2\xE5\xEB\xE8\xF7\xE8\xED:";
static const char kTemperatureValues[] =
    "\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xFB";
static const char kDataChannel[] = "\xCA\xE0\xED\xE0\xEB \xE4\xE0\xED\xED\xFB\xF5";
static const char kTemperatureChannel[] = "\xCA\xE0\xED\xE0\xEB \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xFB";
static const char kAbsent[] = "\xEE\xF2\xF1\xF3\xF2\xF1\xF2\xE2\xF3\xE5\xF2";

/* One logger file in memory: `times` holds `count` timestamps, and the two channel arrays grow
   with it but are filled only up to their own counts. Those counts never pass `count`, and stay
   below it when a channel is off or a line lacks its value. */
typedef struct {
  char name[256];
  size_t count, capacity;
  size_t channel1Count, channel2Count;
  lxw_datetime* times;
  double *channel1, *channel2;
} Device;

static int StartsWith(const char* line, const char* prefix) { return strncmp(line, prefix, strlen(prefix)) == 0; }

/* Rounds by printing and parsing back: 21.123456789 prints as "21.123457" and is read back as
   21.123457. This matches the eight significant digits the workbook promises. */
static double EightDigits(double value) {
  char text[32];
  snprintf(text, sizeof text, "%.8g", value);
  return strtod(text, NULL);
}

/* Capacity doubles from 1024, so 8192 samples take 1024, 2048, 4096 and 8192, growing three times.
   All three arrays grow together, so checking `count` alone covers both channels. Running out of
   memory ends the process with exit code 1. */
static void Grow(Device* d) {
  if (d->count < d->capacity) return;
  d->capacity = d->capacity ? d->capacity * 2 : 1024;
  d->times = realloc(d->times, d->capacity * sizeof *d->times);
  d->channel1 = realloc(d->channel1, d->capacity * sizeof *d->channel1);
  d->channel2 = realloc(d->channel2, d->capacity * sizeof *d->channel2);
  if (!d->times || !d->channel1 || !d->channel2) {
    fputs("libxlsxwriter_peer: out of memory\n", stderr);
    exit(1);
  }
}

/* "dd/mm/yyyy hh:mm[:ss] - v1 unit v2 unit". */
static void ReadDataLine(Device* d, char* line, int channel1, int channel2) {
  /* The date stays in `line` and the values follow the separator. A line without " - " adds no
     sample. */
  char* values = strstr(line, " - ");
  if (!values) return;
  *values = '\0';
  values += 3;
  lxw_datetime t = {0, 0, 0, 0, 0, 0};
  int second = 0;
  /* Seconds are optional: "05/01/2026 12:30 - ..." fills five fields and leaves `second` at 0.
     Fewer than five fields drop the line. `second` is read into an int because %d needs one. */
  if (sscanf(line, "%d/%d/%d %d:%d:%d", &t.day, &t.month, &t.year, &t.hour, &t.min, &second) < 5) return;
  t.sec = second;
  Grow(d);
  d->times[d->count++] = t;
  /* The time is stored before any value is parsed, so a row can have a date and no channel values.
     With channel 1 off, the first token is taken as channel 2. */
  char* save = NULL;
  char* field = strtok_r(values, " \t", &save);
  if (channel1 && field) {
    d->channel1[d->channel1Count++] = EightDigits(strtod(field, NULL));
    strtok_r(NULL, " \t", &save); /* the unit */
    field = strtok_r(NULL, " \t", &save);
  }
  if (channel2 && field) d->channel2[d->channel2Count++] = EightDigits(strtod(field, NULL));
}

/* The device name is the part of the path after the last slash. Header lines set the channel flags
   until a values marker turns on `inData`. From then on every line is treated as data. */
static void ReadDevice(Device* d, const char* path) {
  FILE* file = fopen(path, "rb");
  if (!file) {
    fprintf(stderr, "libxlsxwriter_peer: cannot open %s\n", path);
    exit(1);
  }
  const char* slash = strrchr(path, '/');
  snprintf(d->name, sizeof d->name, "%s", slash ? slash + 1 : path);
  int channel1 = 1, channel2 = 1, inData = 0;
  char line[4096];
  while (fgets(line, sizeof line, file)) {
    /* Cutting at the first CR or LF lets CRLF files match the markers and parse like LF ones. */
    line[strcspn(line, "\r\n")] = '\0';
    if (inData) {
      /* Blank or whitespace-only lines inside the data are skipped. */
      if (strspn(line, " \t") < strlen(line)) ReadDataLine(d, line, channel1, channel2);
      continue;
    }
    /* This check is not chained with the others, so the same line is still tested against the
       markers below. */
    if (StartsWith(line, kOneChannelDevice)) channel2 = 0;
    if (StartsWith(line, kMeasuredValues) || StartsWith(line, kTemperatureValues))
      inData = 1;
    else if (StartsWith(line, kDataChannel) && strstr(line, kAbsent))
      channel2 = 0;
    else if (StartsWith(line, kTemperatureChannel) && strstr(line, kAbsent))
      channel1 = 0;
  }
  fclose(file);
}

int main(int argc, char** argv) {
  int first = 1;
  lxw_workbook_options options = {0};
  /* The flag is recognised only as the first argument. */
  if (argc > 1 && strcmp(argv[1], "--constant-memory") == 0) {
    options.constant_memory = LXW_TRUE;
    ++first;
  }
  /* An output path and at least one file are required; otherwise the program exits with code 2. */
  if (argc < first + 2) {
    fputs("usage: libxlsxwriter_peer [--constant-memory] OUT.xlsx FILE...\n", stderr);
    return 2;
  }
  const char* out = argv[first];
  const int deviceCount = argc - first - 1;
  Device* devices = calloc((size_t)deviceCount, sizeof *devices);
  /* `rows` becomes the longest device's sample count, and the writing loop runs that far. */
  size_t rows = 0;
  for (int i = 0; i < deviceCount; ++i) {
    ReadDevice(&devices[i], argv[first + 1 + i]);
    if (devices[i].count > rows) rows = devices[i].count;
  }

  lxw_workbook* book = workbook_new_opt(out, &options);
  lxw_worksheet* chartSheet = workbook_add_worksheet(book, "График");
  lxw_worksheet* data = workbook_add_worksheet(book, "Данные");
  workbook_add_worksheet(book, NULL);
  lxw_format* header = workbook_add_format(book);
  format_set_bold(header);
  format_set_border(header, LXW_BORDER_THIN);
  format_set_align(header, LXW_ALIGN_CENTER);
  format_set_num_format(header, "@");
  lxw_format* cell = workbook_add_format(book);
  format_set_border(cell, LXW_BORDER_THIN);
  format_set_align(cell, LXW_ALIGN_CENTER);
  lxw_format* when = workbook_add_format(book);
  format_set_border(when, LXW_BORDER_THIN);
  format_set_align(when, LXW_ALIGN_CENTER);
  format_set_num_format(when, "dd.mm.yyyy hh:mm:ss");

  /* Device i takes columns 3i to 3i+2, so device 3 (i = 2) uses columns 6–8. Row 0 holds its
     merged name, row 1 the heads, and samples start at row 2. */
  for (int i = 0; i < deviceCount; ++i) {
    const lxw_col_t k = (lxw_col_t)(3 * i);
    worksheet_merge_range(data, 0, k, 0, k + 2, devices[i].name, header);
    worksheet_set_column(data, k, k, 18, NULL);
    worksheet_set_column(data, k + 1, k + 2, 10, NULL);
  }
  static const char* const kHeads[] = {"Дата", "Канал-1", "Канал-2"};
  for (int i = 0; i < deviceCount; ++i)
    for (int j = 0; j < 3; ++j) worksheet_write_string(data, 1, (lxw_col_t)(3 * i + j), kHeads[j], header);
  /* Rows are the outer loop so each row is finished across every device before the next starts.
     Constant-memory mode needs this, since it writes rows out in order. */
  for (size_t r = 0; r < rows; ++r)
    for (int i = 0; i < deviceCount; ++i) {
      const Device* d = &devices[i];
      const lxw_col_t k = (lxw_col_t)(3 * i);
      /* Shorter devices leave their columns empty below their last sample. */
      if (r >= d->count) continue;
      worksheet_write_datetime(data, (lxw_row_t)(r + 2), k, &d->times[r], when);
      if (r < d->channel1Count) worksheet_write_number(data, (lxw_row_t)(r + 2), k + 1, d->channel1[r], cell);
      if (r < d->channel2Count) worksheet_write_number(data, (lxw_row_t)(r + 2), k + 2, d->channel2[r], cell);
    }

  lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_SMOOTH);
  lxw_chart_line line = {.width = 2.25};
  for (int i = 0; i < deviceCount; ++i) {
    const Device* d = &devices[i];
    /* Data starts at row 2, so 8192 samples end at row 8193 = count + 1. */
    const lxw_row_t last = (lxw_row_t)(d->count + 1);
    for (int channel = 1; channel <= 2; ++channel) {
      /* A channel with no values gets no series, so a device adds one or two. */
      if ((channel == 1 ? d->channel1Count : d->channel2Count) == 0) continue;
      const lxw_col_t column = (lxw_col_t)(3 * i + channel);
      char name[300];
      /* For example, "2/device3.txt" for channel 2 of device3.txt. */
      snprintf(name, sizeof name, "%d/%s", channel, d->name);
      lxw_chart_series* series = chart_add_series(chart, NULL, NULL);
      chart_series_set_categories(series, "Данные", 2, (lxw_col_t)(3 * i), last, (lxw_col_t)(3 * i));
      chart_series_set_values(series, "Данные", 2, column, last, column);
      chart_series_set_name(series, name);
      chart_series_set_line(series, &line);
      chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
    }
  }
  chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
  lxw_chart_font legendFont = {.size = 8, .name = "Arial Cyr"};
  chart_legend_set_font(chart, &legendFont);
  chart_axis_set_name(chart->y_axis, "Температура,°С (Кан. 1)");
  chart_axis_set_num_format(chart->x_axis, "dd.mm.yyyy");
  /* Scales the library's default 480×288 chart to 893×653. */
  lxw_chart_options place = {.x_scale = 893.0 / 480, .y_scale = 653.0 / 288};
  worksheet_insert_chart_opt(chartSheet, 0, 0, chart, &place);
  worksheet_set_landscape(chartSheet);
  worksheet_set_paper(chartSheet, 9);
  worksheet_set_zoom(chartSheet, 130);
  worksheet_activate(chartSheet);

  /* Closing writes the file. The sample arrays are freed whatever the result, and a failure is
     then reported with exit code 1. */
  const lxw_error error = workbook_close(book);
  for (int i = 0; i < deviceCount; ++i) {
    free(devices[i].times);
    free(devices[i].channel1);
    free(devices[i].channel2);
  }
  free(devices);
  if (error != LXW_NO_ERROR) {
    fprintf(stderr, "libxlsxwriter_peer: %s: %s\n", out, lxw_strerror(error));
    return 1;
  }
  return 0;
}
