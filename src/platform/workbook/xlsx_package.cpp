/*
 * Works out which part holds a part's relationships and which part names they lead to.
 * ReadRelationships passes each internal target through ResolveTarget with the source part's name,
 * so that the result can be looked up in the archive; an external target stays as written.
 */
#include "platform/workbook/xlsx_package.h"

#include <QUrl>

namespace workbook {

std::string RelationshipsPartOf(std::string_view part) {
  const auto slash = part.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
  const std::string_view file = slash == std::string_view::npos ? part : part.substr(slash + 1);
  return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

std::string ResolveTarget(std::string_view source, std::string_view target) {
  std::string path;
  if (!target.empty() && target.front() == '/') {
    path = std::string(target.substr(1));
  } else {
    const auto slash = source.rfind('/');
    path = (slash == std::string_view::npos ? std::string() : std::string(source.substr(0, slash + 1))) +
           std::string(target);
  }
  // Decoded before the split, so an escaped slash separates segments and an escaped ".." climbs
  // like a plain one.
  if (path.find('%') != std::string::npos)
    path = QUrl::fromPercentEncoding(QByteArray::fromStdString(path)).toStdString();

  std::vector<std::string> segments;
  std::size_t begin = 0;
  // The last segment ends at path.size(), which sets begin one past it and ends the loop.
  while (begin <= path.size()) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string segment = path.substr(begin, end - begin);
    if (segment == "..") {
      // At the root there is nothing left to remove and ".." is dropped. From
      // "xl/worksheets/sheet1.xml", "../media/a.png" loses "worksheets" and gives
      // "xl/media/a.png".
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    begin = end + 1;
  }
  std::string resolved;
  for (const auto& segment : segments) resolved += (resolved.empty() ? "" : "/") + segment;
  return resolved;
}

std::vector<Relationship> ReadRelationships(XmlPart& part, std::string_view source) {
  std::vector<Relationship> relationships;
  for (auto token = part.Next(); token != QXmlStreamReader::EndDocument; token = part.Next()) {
    if (token != QXmlStreamReader::StartElement || part.Xml().name() != u"Relationship") continue;
    const auto& xml = part.Xml();
    Relationship r;
    r.id = Attribute(xml, u"Id").toString().toStdString();
    const QStringView type = Attribute(xml, u"Type");
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole type.
    r.kind = type.mid(type.lastIndexOf(u'/') + 1).toString().toStdString();
    r.external = Attribute(xml, u"TargetMode").compare(u"External", Qt::CaseInsensitive) == 0;
    const std::string target = Attribute(xml, u"Target").toString().toStdString();
    r.target = r.external ? target : ResolveTarget(source, target);
    relationships.push_back(std::move(r));
  }
  return relationships;
}

}  // namespace workbook
