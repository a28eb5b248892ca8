#include "plot/ui/info_panel.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;
using ui::SetForeColour;

namespace {

// Rows of the panel, in twips from the frame's top.
constexpr double kRow[4] = {195, 420, 645, 870};
constexpr double kRowHeight = 225;

const QColor kSnrColour(255, 0, 0);
const QColor kDelayColour(128, 64, 0);
const QColor kDopplerColour(0, 128, 0);
const QColor kAudioColour(55, 46, 239);

QLabel* Caption(QWidget* p, const char* name, const char* text, double x, int row, double w,
                const QString& tip = {}) {
  QLabel* l = MakeLabel(p, name, text, tip);
  PlaceTw(l, x, kRow[row], w, kRowHeight);
  return l;
}

}  // namespace

InfoPanel::InfoPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame5");
  setTitle("Main Log");
  setToolTip("Click in the Frame to display the data for the Compare Log");

  // Header of the log.
  Caption(this, "Label62", "Label:", 60, 0, 960, "The Label shown  in the Dream main window");
  label_value = Caption(this, "Label59", "label", 1020, 0, 2440);
  QFont bold = label_value->font();
  bold.setBold(true);
  label_value->setFont(bold);
  Caption(this, "Label2", "Frequency:", 60, 1, 960);
  frequency = Caption(this, "Label3", "freq.", 1020, 1, 600);
  khz = Caption(this, "Label4", "kHz", 1620, 1, 360);
  xhe = Caption(this, "Label39", "xHE", 2040, 1, 400);
  xhe->hide();
  Caption(this, "Label61", "TX Location:", 60, 2, 960, "Transmitter Site (if known)");
  site = Caption(this, "Label60", "site", 1020, 2, 2440);
  Caption(this, "Label5", "Date:", 60, 3, 960);
  date = Caption(this, "Label7", "date", 1020, 3, 1200);

  Caption(this, "Label71", "Mode / Bandwidth:", 3480, 0, 1680, "At Log Start");
  mode_bandwidth = Caption(this, "Label72", "bw", 5160, 0, 1260);
  Caption(this, "Label66", "Bitrate (at log start):", 3480, 1, 1680, "At Log Start");
  bitrate = Caption(this, "Label67", "kbps", 5160, 1, 1260);
  Caption(this, "Label85", "Main Service Channel:", 3480, 2, 1680);
  qam = Caption(this, "Label86", "qam", 5160, 2, 780);
  Caption(this, "Label130", "(Start)", 5940, 2, 480)->hide();
  Caption(this, "Label131", "Protection Level:", 3480, 3, 1680);
  protection = Caption(this, "Label132", "PL", 5160, 3, 780);
  Caption(this, "Label133", "(Start)", 5940, 3, 480)->hide();

  QLabel* audio_caption = Caption(this, "Label45", "Decoded Audio:", 6450, 0, 1260,
                                  "Click to see an Audio Error Summary");
  audio_percent = Caption(this, "Label46", "audio", 7710, 0, 900);
  SetForeColour(audio_caption, kAudioColour);
  SetForeColour(audio_percent, QColor(55, 46, 255));
  fac_caption =
      Caption(this, "Label102", "FAC  CRC:", 6450, 1, 1260, "Click to see an Error Summary");
  fac_percent = Caption(this, "Label103", "sfm", 7710, 1, 900, "Click to see Error Summary");
  start_caption = Caption(this, "Label107", "Log Start:", 6450, 2, 1260);
  start_time = Caption(this, "Label106", "time ", 7710, 2, 900);
  end_caption = Caption(this, "Label135", "Log End:", 6450, 3, 1260);
  end_time = Caption(this, "Label136", "time ", 7710, 3, 900);

  // Figures: SNR, delay and Doppler columns, each caption, value and unit.
  struct Column {
    double x, caption_w, value_w;
    QColor colour;
    const char* unit;
  };
  const Column snr{8640, 840, 510, kSnrColour, "dB"};
  const Column delay{10260, 930, 450, kDelayColour, "ms"};
  const Column doppler{11880, 1050, 450, kDopplerColour, "Hz"};
  auto row = [&](const Column& c, int r, const char* cap_name, const char* cap,
                 const char* val_name, const char* placeholder, const QString& cap_tip = {}) {
    QLabel* k = Caption(this, cap_name, cap, c.x, r, c.caption_w, cap_tip);
    QLabel* v = Caption(this, val_name, placeholder, c.x + c.caption_w, r, c.value_w);
    QLabel* u = MakeLabel(this, QString(val_name) + "Unit", c.unit);
    PlaceTw(u, c.x + c.caption_w + c.value_w, kRow[r], 270, kRowHeight);
    for (QLabel* l : {k, v, u}) SetForeColour(l, c.colour);
    return v;
  };
  snr_max =
      row(snr, 0, "Label9", "SNR Max.:", "Label10", "sma", "Click to show SNR Max in the Plot");
  snr_min =
      row(snr, 1, "Label12", "SNR Min.:", "Label13", "smi", "Click to show SNR Min in the Plot");
  snr_avg =
      row(snr, 2, "Label97", "Average:", "Label104", "avg", "Click to show Mean SNR in the Plot");
  delay_max = row(delay, 0, "Label18", "Delay Max.:", "Label19", "dma");
  delay_min = row(delay, 1, "Label15", "Delay Min.:", "Label16", "dmi");
  delay_avg = row(delay, 2, "Label98", "Average:", "Label100", "dev");
  doppler_max = row(doppler, 0, "Label22", "Doppler Max.:", "Label24", "dma");
  doppler_min = row(doppler, 1, "Label21", "Doppler Min.:", "Label23", "dmi");
  doppler_avg = row(doppler, 2, "Label99", "Average:", "Label101", "dav");

  // Markers that switch the SNR extremes on the plot; shown once a figure is clicked.
  const char* const markers[] = {"Picture2", "Picture3", "Picture8", "Picture4", "Picture5"};
  double mx = 8640;
  for (const char* m : markers) {
    QLabel* p = MakeLabel(this, m, QString());
    PlaceTw(p, mx, kRow[3] + 45, 150, 150);
    ui::SetBackColour(p, kSnrColour);
    p->hide();
    mx += 210;
  }
  findChild<QLabel*>("Picture2")->setToolTip("Click to remove Max.");
  findChild<QLabel*>("Picture3")->setToolTip("Click to remove Min.");

  audio_sframes = Caption(this, "Label30", "Audio sFrames:", 10260, 3, 1200);
  audio_sframes_value = Caption(this, "Label36", "", 11460, 3, 900);
  audio_sframes->hide();
  audio_sframes_value->hide();

  // Figures of a compare log, shown only while comparing.
  for (const char* c : {"Label157", "Label158", "Label159", "Label160", "Label165"}) {
    Caption(this, c, "", 12000, 3, 600)->hide();
  }
  runtime_minutes = Caption(this, "Label64", "lbl64", 0, 3, 10);
  runtime_minutes->hide();
}

void InfoPanel::ShowPlaceholders() {
  label_value->setText("label");
  frequency->setText("freq.");
  date->setText("date");
  start_time->setText("time ");
  end_time->setText("time ");
  mode_bandwidth->setText("bw");
  bitrate->setText("kbps");
  protection->setText("PL");
  qam->setText("qam");
  audio_percent->setText("audio");
  fac_percent->setText("sfm");
  snr_max->setText("sma");
  snr_min->setText("smi");
  snr_avg->setText("avg");
  delay_max->setText("dma");
  delay_min->setText("dmi");
  delay_avg->setText("dev");
  doppler_max->setText("dma");
  doppler_min->setText("dmi");
  doppler_avg->setText("dav");
  site->setText("site");
  runtime_minutes->setText("lbl64");
}

namespace {
constexpr double kMiscRow[5] = {180, 360, 540, 720, 900};
constexpr double kMiscRowHeight = 190;
}  // namespace

MiscFrame::MiscFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("FrameMiscellaneous");
  setTitle("Miscellaneous");
  auto place = [&](QLabel* l, double x, int r, double w) {
    PlaceTw(l, x, kMiscRow[r], w, kMiscRowHeight);
    return l;
  };
  location =
      place(MakeLabel(this, "Label70", "Logging location:", "Your own Coordinates"), 45, 0, 2850);
  place(MakeLabel(this, "LabelLatitudeCaption", "Latitude:"), 45, 1, 660);
  latitude =
      place(MakeLabel(this, "Label76", "lat", "Click to set up a different location"), 705, 1, 690);
  place(MakeLabel(this, "LabelLongitudeCaption", "Longitude:"), 1410, 1, 810);
  longitude = place(MakeLabel(this, "Label78", "long", "Click to set up a different location"),
                    2220, 1, 690);
  distance_caption = place(MakeLabel(this, "Label26", "Distance to TX site:"), 45, 2, 1440);
  distance = place(MakeLabel(this, "Label92", "dist"), 1485, 2, 690);
  distance_unit = place(MakeLabel(this, "Label91", "km"), 2175, 2, 600);
  place(MakeLabel(this, "Label152", "Az. to / from TX site:"), 45, 3, 1500);
  azimuth = place(MakeLabel(this, "Label153", "az"), 1545, 3, 1200);
  place(MakeLabel(this, "Label154", "Deg."), 2820, 3, 450)->hide();
  software_caption = place(MakeLabel(this, "Label79", "Software:"), 45, 4, 870);
  software = place(MakeLabel(this, "Label80", "s/w"), 915, 4, 1980);
}

void MiscFrame::ShowPlaceholders() {
  distance->setText("dist");
  azimuth->setText("az");
  software->setText("s/w");
  software_caption->setText("Software:");
}

}  // namespace kestrin
