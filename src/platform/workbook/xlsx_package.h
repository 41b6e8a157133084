#pragma once
// The package structure of an .xlsx: relationship parts and the part names they point to.

#include <string>
#include <string_view>
#include <vector>

#include "platform/workbook/xml_part.h"

namespace workbook {

struct Relationship {
  std::string id;
  std::string kind;    // the last segment of the type, so that strict and transitional files agree
  std::string target;  // the part name it points to, without a leading "/"
  bool external = false;
};

// The relationships part of a part: "_rels/.rels" for the package (an empty name),
// "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
std::string RelationshipsPartOf(std::string_view part);

// A target relative to the folder of `source`, or absolute from the package root; "." and ".."
// segments and %-escapes resolved.
std::string ResolveTarget(std::string_view source, std::string_view target);

// The relationships of `source` read from its relationships part.
std::vector<Relationship> ReadRelationships(XmlPart& part, std::string_view source);

}  // namespace workbook
