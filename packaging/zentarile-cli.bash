# bash completion for zentarile-cli: commands, their options, and file names
# where a command takes a file.
_zentarile_cli() {
  local cur prev
  COMPREPLY=()
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}

  # The options that take a value: complete that value, not another option.
  case $prev in
    --pdf | --png)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
      return
      ;;
    --format)
      COMPREPLY=($(compgen -W 'csv json' -- "$cur"))
      return
      ;;
    --lang)
      COMPREPLY=($(compgen -W 'ru en' -- "$cur"))
      return
      ;;
    --zone | --zone-a | --zone-b)
      COMPREPLY=($(compgen -W "$(awk '!/^#/ { print $3 }' /usr/share/zoneinfo/zone1970.tab 2>/dev/null)" -- "$cur"))
      return
      ;;
    --sign)
      COMPREPLY=($(compgen -W 'year month day hour' -- "$cur"))
      return
      ;;
    --relation | --arrow)
      local IFS=$'\n'
      COMPREPLY=($(compgen -W $'КОРОЛЬ\nШут-\nШут+\nРыцарь-\nРыцарь+\nАристократ-\nАристократ+\nПрофессор-4\nПрофессор+4\nВождь-5\nВождь+5\nФерзь\nВождь-\nВождь+\nПрофессор-\nПрофессор+\nВектор\nВн.Вектор\nНе определен' -- "$cur"))
      return
      ;;
    --store)
      COMPREPLY=($(compgen -W 'sqlite: postgresql://' -- "$cur"))
      compopt -o nospace 2>/dev/null
      return
      ;;
    --group)
      # The groups of the card file the line names (or the configured one).
      local store=() j
      for ((j = 1; j < COMP_CWORD; j++)); do
        [[ ${COMP_WORDS[j]} == --store ]] && store=(--store "${COMP_WORDS[j + 1]}")
      done
      local IFS=$'\n'
      COMPREPLY=($(compgen -W "$("${COMP_WORDS[0]}" cards groups "${store[@]}" 2>/dev/null |
        tail -n +2 | cut -f1)" -- "$cur"))
      return
      ;;
    --name | --name-a | --name-b | --family | --comment)
      return
      ;;
  esac

  # The command and, under cards, its own command, skipping options and their values.
  local command='' sub='' i word
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      --store | --pdf | --png | --format | --name | --name-a | --name-b | --family | --comment | \
        --sign | --relation | --arrow | --group | --zone | --zone-a | --zone-b) ((i++)) ;;
      -*) ;;
      *)
        if [[ -z $command ]]; then
          command=$word
        elif [[ $command == cards && -z $sub ]]; then
          sub=$word
        fi
        ;;
    esac
  done

  local words
  case $command in
    '') words='chart batch compare group cards zones --help --help-all --version' ;;
    zones) words='--lang --help' ;;
    chart) words='--zone --old-style --json --pdf --png --name --lang --help' ;;
    compare) words='--zone --zone-a --zone-b --old-style-a --old-style-b --json --pdf --png --name-a --name-b --help' ;;
    batch | group)
      if [[ $command == batch ]]; then
        words='--zone --old-style --candidates --near --help'
      else
        words='--sign --csv --json --counts --pdf --png --arrow --zone --old-style --help'
      fi
      if [[ $cur != -* ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        return
      fi
      ;;
    cards)
      case $sub in
        '') words='list add export import compare relations group groups check --store --help' ;;
        list) words='--json --search --limit --count --group --store --help' ;;
        group) words='--group --sign --csv --json --counts --pdf --png --arrow --store --help' ;;
        groups) words='add remove delete --json --store --help' ;;
        check) words='--store --help' ;;
        compare) words='--json --pdf --png --store --help' ;;
        relations) words='--sign --relation --json --store --help' ;;
        add) words='--zone --old-style --name --family --comment --owner --group --store --help' ;;
        export | import)
          if [[ $sub == export ]]; then
            words='--format --pdf --store --help'
          else
            words='--zone --old-style --group --store --help'
          fi
          if [[ $cur != -* ]]; then
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
          fi
          ;;
      esac
      ;;
  esac
  COMPREPLY=($(compgen -W "$words" -- "$cur"))
}
complete -F _zentarile_cli zentarile-cli
