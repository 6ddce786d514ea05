#pragma once
// The package shop's answers: the packages on offer (then the first one's content is asked for)
// and a package's content, which builds the shop on its first showing and only the item rows
// after a row click.
struct PacketReply;

namespace shoppackageanswers {

/// "prod_package_list_ok".
void RecvPackageListOK(const PacketReply& r);
/// "prod_package_item_list_ok".
void RecvPackageDetailListOK(const PacketReply& r);

void Bind();

}  // namespace shoppackageanswers
