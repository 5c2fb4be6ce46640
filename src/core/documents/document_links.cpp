/*
 * Function-local statics give one shared link set and one calendar request, each made on first
 * call.
 */
#include "core/documents/document_links.h"

namespace lks {

DocumentLinks& Links() {
  static DocumentLinks links;
  return links;
}

CalendarRequest& Calendar() {
  static CalendarRequest request;
  return request;
}

}  // namespace lks
