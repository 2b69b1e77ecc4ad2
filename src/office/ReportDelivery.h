#pragma once

#include <QString>
#include <optional>

class Document;
class SlideDeck;
class Worksheet;

// What a finished report hands over to the user.
struct DeliveryRequest {
    const Document* report = nullptr;    // the report document
    QString title;                       // names the files
    const Worksheet* workbook = nullptr; // the scratch workbook, when the option "不导出EXCEL" is off
    const SlideDeck* slides = nullptr;   // the conclusion slides, when made
};

struct DeliveredFile {
    QString path;
    bool opened = false; // an application of the desktop took it
};

struct DeliveryResult {
    bool saved = false; // the report was saved (the other files are tried only then)
    DeliveredFile report;
    std::optional<DeliveredFile> workbook;
    std::optional<DeliveredFile> slides;
    QString error; // why something could not be saved
};

// Saves a finished report (with its workbook and slides when given) and shows it to the user.
class ReportDelivery {
  public:
    virtual ~ReportDelivery() = default;
    virtual DeliveryResult deliver(const DeliveryRequest& request) = 0;
};
