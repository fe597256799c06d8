#!/usr/bin/env bash
# Offline checks of the Ansible collection orvanta.cameras: its unit tests,
# ansible-doc on every module and the role, the ansible-test sanity tests
# that need nothing from the network, the code style, and a syntax check of
# the playbook and the role. Run from anywhere; needs Debian's ansible-core.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's Python, which has Ansible; not another one earlier in PATH.
export PATH=/usr/bin:/bin:/usr/sbin:/sbin
export ANSIBLE_LOCAL_TEMP=${TMPDIR:-/tmp}
export LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# ansible-test wants the collection under ansible_collections/NS/NAME and
# writes its results there: a copy keeps the source tree clean.
mkdir -p "$work/ansible_collections/orvanta"
cp -r ansible_collections/orvanta/cameras "$work/ansible_collections/orvanta/"
coll="$work/ansible_collections/orvanta/cameras"
export ANSIBLE_COLLECTIONS_PATH="$work" HOME="$work"

echo "== unit tests =="
(cd "$work" && python3 -m unittest -v \
  ansible_collections.orvanta.cameras.tests.unit.plugins.module_utils.test_provision_plan)

echo "== ansible-doc =="
for plugin in provision search; do
  out=$(ansible-doc "orvanta.cameras.$plugin")
  for part in OPTIONS EXAMPLES "RETURN VALUES"; do
    grep -q "^$part" <<<"$out" || { echo "ansible-doc orvanta.cameras.$plugin: no $part" >&2; exit 1; }
  done
  echo "orvanta.cameras.$plugin: documented"
done
ansible-doc -t role orvanta.cameras.install | grep -q "orvanta_install_deb"
echo "orvanta.cameras.install: documented"

echo "== ansible-test sanity (offline) =="
# These tests install their tools from the network into virtual
# environments; the style checks below stand in for pep8 and yamllint.
needs_network=(ansible-doc import pep8 pylint runtime-metadata validate-modules yamllint)
(cd "$coll" && ansible-test sanity --local --python 3.11 "${needs_network[@]/#/--skip-test=}")

echo "== validate-modules (run directly: it needs nothing from the network) =="
vm=/usr/lib/python3/dist-packages/ansible_test/_util/controller/sanity/validate-modules
found=$(cd "$coll" && PYTHONPATH="$vm:$work" python3 "$vm/validate.py" --format plain \
  --collection ansible_collections/orvanta/cameras --collection-version 1.0.0 plugins/modules/*.py 2>&1 || true)
# What tests/sanity/ignore-2.14.txt allows, as ansible-test would read it.
left=$(while IFS= read -r line; do
  [[ -z $line ]] && continue
  file=${line%%:*} code=${line#*: E}; code=${code%% *}
  grep -q "^$file validate-modules:$code" "$coll/tests/sanity/ignore-2.14.txt" || echo "$line"
done <<<"$found")
[[ -z $left ]] || { echo "$left" >&2; exit 1; }
echo "validate-modules: no findings"

echo "== style =="
# Module documentation comes before the imports, as Ansible lays modules out.
python3 -m pycodestyle --max-line-length 160 --ignore E402,W503,W504,E741 "$coll/plugins" "$coll/tests"
yamllint -d '{extends: default, rules: {line-length: {max: 160}, truthy: {allowed-values: ["true", "false"]}}}' \
  "$coll/galaxy.yml" "$coll/meta" "$coll/playbooks" "$coll/roles" "$coll/changelogs"

echo "== galaxy build =="
(cd "$work" && ansible-galaxy collection build "$coll" >/dev/null)
ls "$work"/orvanta-cameras-*.tar.gz

echo "== playbook and role syntax =="
printf 'sites:\n  hosts:\n    site1:\n' >"$work/inventory.yml"
printf -- '- hosts: all\n  roles:\n    - orvanta.cameras.install\n' >"$work/install.yml"
ansible-playbook -i "$work/inventory.yml" --syntax-check "$coll/playbooks/provision_sites.yml"
ansible-playbook -i "$work/inventory.yml" --syntax-check "$work/install.yml"
echo "check_collection: all passed"
